/*
 * Checks what sets single enemy kinds apart: pellet spread, the demo's blast, the sniper's
 * two-stage aim, the choice of a flee point and clean-up after destruction. Spawn makes an enemy
 * of the wanted kind from shared stats, and the tests then call its methods or run a state object
 * on it directly, without a state machine. Timed behaviour advances only when the test steps the
 * world. The tween host and the live character are global, so SetUp installs them and TearDown
 * takes them away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/tween/Tween.h"
#include "enemies/EnemyData.h"
#include "enemies/kinds/DemoEnemyBehavior.h"
#include "enemies/kinds/ShotgunerEnemyBehavior.h"
#include "enemies/kinds/SniperEnemyBehavior.h"
#include "enemies/states/FleeingState.h"
#include "enemies/states/SniperAimState.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/testscene/StandInCharacter.h"

namespace {

using Lumaris::Ironpact::EnemyCallbackType;
using Lumaris::Ironpact::EnemyData;
using Lumaris::Ironpact::ICharacterBehaviour;

class EnemyKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* host = Engine::GameObject::Create("Tween");
        host->AddComponent<Lumaris::Tween>()->Init(300, 30, 0);
        // With equal bounds the damage roll can only give 30, which lets the blast test expect an
        // exact health.
        data.stats.calculatedHp = 100;
        data.stats.calculatedDamage = {30, 30};
        data.stats.attackDistance = 10.0f;
        data.stats.fleeDistance = 3.0f;
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        playerTransform = player->transform();
        character = player->AddComponent<Lumaris::Ironpact::StandInCharacter>();
        ICharacterBehaviour::SetLive(character);
    }
    void TearDown() override {
        ICharacterBehaviour::SetLive(nullptr);
        Lumaris::Tween::UnloadStatic();
    }

    // The stats go in before Initialise, and the enemy is placed before its behaviour is added.
    // Fields of the kind itself, such as a radius or an aiming time, are set by the test
    // afterwards.
    template <typename Kind>
    Kind* Spawn(const Engine::Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create("Enemy");
        object->transform()->SetPosition(at);
        Kind* kind = object->AddComponent<Kind>();
        kind->SetEnemyData(&data, false);
        kind->Initialise();
        return kind;
    }

    Engine::TestWorld world;
    EnemyData data;
    Engine::Transform* playerTransform = nullptr;
    Lumaris::Ironpact::StandInCharacter* character = nullptr;
};

TEST_F(EnemyKindsTest, ShotgunSpreadKeepsTheFirstPelletStraight) {
    auto* shotgun = Spawn<Lumaris::Ironpact::ShotgunerEnemyBehavior>({0.0f, 0.0f, 0.0f});
    shotgun->spreadAngle = 40.0f;
    EXPECT_EQ(shotgun->RollSpread(1), std::vector<float>{0.0f});
    const std::vector<float> fan = shotgun->RollSpread(5);
    ASSERT_EQ(fan.size(), 5u);
    EXPECT_EQ(fan[0], 0.0f);
    for (std::size_t i = 1; i < fan.size(); ++i) {
        // The other pellets land between a quarter and a half of the spread angle to either side:
        // with 40 degrees, 10 to 20. The gap around the middle belongs to the first pellet alone.
        EXPECT_GE(std::fabs(fan[i]), 10.0f);
        EXPECT_LE(std::fabs(fan[i]), 20.0f);
    }
}

TEST_F(EnemyKindsTest, DemoBlastHurtsThePlayerInItsRadiusAndEndsTheDemo) {
    struct Case {
        float distance;
        int healthLeft;
    };
    // The radius is 3, so a player at 2 m loses 30 of 100 health and one at 5 m loses none.
    for (const Case& c : std::vector<Case>{{2.0f, 70}, {5.0f, 100}}) {
        // The same character serves both cases, so its health is refilled before the second.
        character->Reload(true);
        playerTransform->SetPosition({0.0f, 0.0f, c.distance});
        auto* demo = Spawn<Lumaris::Ironpact::DemoEnemyBehavior>({0.0f, 0.0f, 0.0f});
        demo->explosionRadius = 3.0f;
        demo->Attack();
        // Hits on the way are no blast; only the animation's end is.
        demo->OnAnimatorCallback(EnemyCallbackType::Hit);
        EXPECT_FALSE(demo->IsDead());
        demo->OnAnimatorCallback(EnemyCallbackType::HitFinish);
        EXPECT_TRUE(demo->Exploded());
        // The blast costs the demo its own life whether or not it reached the player.
        EXPECT_TRUE(demo->IsDead());
        EXPECT_FALSE(demo->gameObject()->activeSelf());
        EXPECT_EQ(character->CurrentHealth(), c.healthLeft) << c.distance;
    }
}

TEST_F(EnemyKindsTest, SniperAimTurnsRedThenFinishes) {
    auto* sniper = Spawn<Lumaris::Ironpact::SniperEnemyBehavior>({0.0f, 0.0f, 0.0f});
    sniper->yellowAimingDuration = 0.5f;
    sniper->redAimingDuration = 0.25f;
    Lumaris::Enemy::SniperAimState aim(sniper);
    bool finished = false;
    aim.SubscribeOnFinish([&finished] { finished = true; });
    aim.OnStart();
    // Yellow lasts 0.5 s and red 0.25 s, so the checks at 0.4, 0.6 and 0.9 s fall in yellow, in
    // red and after the end at 0.75 s.
    world.StepSeconds(0.4);
    EXPECT_TRUE(aim.IsYellow());
    world.StepSeconds(0.2);
    EXPECT_FALSE(aim.IsYellow());
    EXPECT_TRUE(sniper->IsLaserRed());
    EXPECT_FALSE(finished);
    world.StepSeconds(0.3);
    EXPECT_TRUE(finished);
    aim.OnEnd();
}

TEST_F(EnemyKindsTest, FleeUsesTheSamplerAndStaysWhenNothingFits) {
    auto* enemy = Spawn<Lumaris::Ironpact::DemoEnemyBehavior>({0.0f, 0.0f, 0.0f});
    playerTransform->SetPosition({0.0f, 0.0f, 2.0f});
    Lumaris::Enemy::FleeingState flee(enemy);
    flee.SetSampler([](const Engine::Vector3&, float) { return false; });
    // With no point accepted the enemy's own position comes back, so a caller still gets a usable
    // target.
    EXPECT_EQ(flee.GetRandomPointOnLevel(), enemy->Position());

    // This sampler says yes only when asked with a search distance of 0.5, so a call with another
    // distance would leave the enemy where it is and fail the distance check below.
    flee.SetSampler([](const Engine::Vector3&, float maxDistance) { return maxDistance == 0.5f; });
    // The point is random, so the limits are checked over 20 draws: farther from the player than
    // the attack distance of 10, and at most 99 from the enemy.
    for (int i = 0; i < 20; ++i) {
        const Engine::Vector3 point = flee.GetRandomPointOnLevel();
        EXPECT_EQ(point.y, 0.0f);
        EXPECT_GT(Engine::Vectors::Distance(point, playerTransform->position()), data.stats.attackDistance);
        EXPECT_LE(Engine::Vectors::Distance(point, enemy->Position()), 99.0f);
    }
}

TEST_F(EnemyKindsTest, DestroyedEnemiesLeaveNoPendingCall) {
    auto* enemy = Spawn<Lumaris::Ironpact::SniperEnemyBehavior>({0.0f, 0.0f, 0.0f});
    // A stun of 0.5 s and a deadly hit come right before the destruction, so anything they
    // scheduled would fall due inside the 3 s stepped below. The test passes by getting through
    // that time without a crash.
    enemy->Stun(0.5f);
    enemy->TakeDamage(1000.0f, {0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, -1.0f});
    Engine::Destroy(enemy->gameObject());
    world.StepSeconds(3.0);
    SUCCEED();
}

}  // namespace
