/*
 * Checks the relay that turns named animation events into callback types for the enemy above it.
 * Events are sent straight to the relay without playing a clip, and a recording enemy keeps what
 * arrives. The relay has to be initialised with its receiver first, and must drop events once that
 * receiver is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/units/EnemyAnimationCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris::Ironpact {
namespace {

// Stands in for an enemy and keeps each callback in order of arrival, so a missing or doubled call
// shows in the list.
class RecordingEnemy : public Engine::Behaviour, public IAnimatorCallbackReceiver {
public:
    void OnAnimatorCallback(EnemyCallbackType type) override { received.push_back(type); }
    std::vector<EnemyCallbackType> received;
};

class EnemyAnimationCallbackTest : public ::testing::Test {
protected:
    EnemyAnimationCallbackTest() {
        enemy = Engine::GameObject::Create("Enemy")->AddComponent<RecordingEnemy>();
        relay = Engine::GameObject::Create("Graphics")->AddComponent<EnemyAnimationCallback>();
        // The relay sits on a child object, as the graphics do below an enemy, but its receiver is
        // the one handed to Initialise.
        relay->transform()->SetParent(enemy->transform(), false);
    }
    // Returns the relay's answer, which is true for an event name it knows.
    bool Send(const std::string& functionName) {
        Engine::AnimationEvent event;
        event.functionName = functionName;
        return relay->ReceiveAnimationEvent(event);
    }

    Engine::TestWorld world;
    RecordingEnemy* enemy = nullptr;
    EnemyAnimationCallback* relay = nullptr;
};

TEST_F(EnemyAnimationCallbackTest, EachClipEventReachesTheEnemyAsItsCallbackType) {
    struct Case {
        std::string event;
        EnemyCallbackType type;
    };
    const std::vector<Case> cases = {
        {"OnHitCallback", EnemyCallbackType::Hit},
        {"OnLeftHitCallback", EnemyCallbackType::LeftHit},
        {"OnRightHitCallback", EnemyCallbackType::RightHit},
        {"OnHitFinishCallback", EnemyCallbackType::HitFinish},
        {"OnBossLeftStepCallback", EnemyCallbackType::BossLeftStep},
        {"OnBossRightStepCallback", EnemyCallbackType::BossRightStep},
        {"OnBossDeathFallCallback", EnemyCallbackType::BossDeathFall},
        {"OnBossEnterFallCallback", EnemyCallbackType::BossEnterFall},
        {"OnBossKickCallback", EnemyCallbackType::BossKick},
        {"OnBossEnterFallFinishedCallback", EnemyCallbackType::BossEnterFallFinished},
        {"OnReloadFinishedCallback", EnemyCallbackType::ReloadFinished},
    };
    relay->Initialise(enemy);
    for (const Case& c : cases) {
        // Emptying the list before each event lets the comparison prove that exactly one callback
        // arrived for it.
        enemy->received.clear();
        EXPECT_TRUE(Send(c.event)) << c.event;
        EXPECT_EQ(enemy->received, std::vector<EnemyCallbackType>{c.type}) << c.event;
    }
    // An unknown name is reported as not handled, so the caller can tell it from a delivered
    // event.
    EXPECT_FALSE(Send("OnJumpCallback"));
}

TEST_F(EnemyAnimationCallbackTest, EventsWithoutALiveEnemyAreDropped) {
    Send("OnHitCallback");
    EXPECT_TRUE(enemy->received.empty()) << "before Initialise";

    relay->Initialise(enemy);
    // Destroying an object takes its children with it. The relay is detached first so that it
    // outlives the enemy and can still receive an event.
    relay->transform()->SetParent(nullptr);
    Engine::Destroy(enemy->gameObject());
    world.Step();
    Send("OnHitFinishCallback");  // must not reach the freed enemy (the sanitizer build would see it)
}

}  // namespace
}  // namespace Lumaris::Ironpact
