/*
 * Takes the bomber boss through its fight: hidden, landing, choosing a state by distance, kicking
 * and bombing. The boss comes from a JSON template, gets a small animator controller built in
 * code, and is then steered by two inputs: where the player stands on the z axis and the animation
 * events the tests raise by hand. Landing needs its two events in order, the first making the boss
 * vulnerable and the second starting the fight. LandedBoss plays that sequence for tests that
 * begin afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EnemiesArena.h"
#include "enemies/EnemiesTypes.h"
#include "enemies/EnemyData.h"
#include "enemies/bosses/BossBomberBehaviour.h"
#include "enemies/bosses/BossesTypes.h"
#include "enemies/bosses/bomber/BossStateMachine.h"
#include "enemies/projectiles/BossBombBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Lumaris::Ironpact {
namespace {

using Enemy::Boss::BossStateMachine;
using Enemy::Boss::State;

// A bomber boss from a template like the shipped one, minus the art: kick below 2.5 m, bombs in
// (6, 14], sees 16 m, kicks and bombs last 2 s, three 10-damage bombs per attack.
class BossBomberTest : public EnemiesArena {
protected:
    // Between the far end of the bomb range (14) and the vision range (16), so a boss with the
    // player here chases and neither throws nor kicks.
    static constexpr float kChaseDistance = 15.0f;

    // The smallest and largest bomb damage are equal, which leaves no roll in it. Component
    // references such as Graphics/ShootPoint are paths to the children declared at the end of the
    // template.
    std::string ExtraTemplates() const override {
        return R"([
          {"id": "test_bomb", "type": "ObjectTemplate", "name": "Bomb", "components": [{"type": "BossBombBehaviour"}]},
          {"id": "test_bomber", "type": "ObjectTemplate", "name": "Bomber", "layer": 9, "components": [
            {"type": "CapsuleCollider", "radius": 1, "height": 4, "center": [0, 2, 0]},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "BossBomberBehaviour", "tier": 2, "animatorRef": "Graphics", "graphicsObject": "Graphics",
             "bulletPrefab": "test_bomb", "shotsPerAttempt": 3, "attackDistanceMin": 6, "attackDistanceMax": 14,
             "kickDistance": 2.5, "hitCooldown": 2, "bombDamageMin": 10, "bombDamageMax": 10,
             "bombExplosionDuration": 1, "bombExplosionRadius": 2, "shootPointTransform": "Graphics/ShootPoint",
             "leftFootTransform": "Graphics", "rightFootTransform": "Graphics", "backTransform": "Graphics",
             "yBombMovementCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                                             {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}},
            {"type": "BossStateMachine"}],
           "children": [{"name": "Graphics", "components": [{"type": "Animator"}],
                         "children": [{"name": "ShootPoint", "transform": {"position": [0, 3, 1]}}]}]}
        ])";
    }
    void SetUp() override {
        // The templates name their components by type, so those types are registered before the
        // base fixture sets itself up.
        RegisterEnemiesTypes();
        RegisterBossesTypes();
        EnemiesArena::SetUp();
        data_.stats.calculatedHp = 100;
        data_.stats.visionRange = 16.0f;
        data_.stats.moveSpeed = 4.0f;
        // At 30 m the player is outside both the 8 m that wakes the boss and its 16 m of vision,
        // so a freshly spawned boss stays as it is.
        character_ = MakeCharacter({0, 0, 30});
        ICharacterBehaviour::SetLive(character_);
    }
    void TearDown() override {
        ICharacterBehaviour::SetLive(nullptr);
        EnemiesArena::TearDown();
    }

    // Returns a hidden boss that has its stats. The controller must be in place before Initialise
    // and the steps that follow, as the template's Animator comes without one.
    BossBomberBehaviour* SpawnBoss() {
        Engine::GameObject* object = Engine::Instantiate(database_.Get<Engine::ObjectTemplate>("test_bomber"),
                                                         {0, 0, 0}, {1, 0, 0, 0});
        auto* boss = object->GetComponent<BossBomberBehaviour>();
        auto controller = std::make_shared<Engine::AnimatorController>();
        // These are the two flags the bombing test reads back from the animator.
        for (const char* flag : {"Running", "Shooting"}) {
            controller->parameters.push_back({flag, "Bool", 0.0f, 0, false});
        }
        Engine::AnimatorLayer base;
        base.name = "Base";
        base.defaultState = "Idle";
        base.states.push_back({"Idle", "", std::nullopt, 1.0f, "", {}});
        controller->layers.push_back(base);
        boss->Animator()->SetController(controller);
        boss->SetEnemyData(&data_, false);
        boss->Initialise();
        return boss;
    }
    // Walks the player in, plays the landing's two animation events with the player backing off to
    // chasing range, so the fight starts by chasing.
    BossBomberBehaviour* LandedBoss() {
        BossBomberBehaviour* boss = SpawnBoss();
        // 7 m is under the 8 m threshold, so the one step below moves the boss from Hidden to
        // Entering.
        PlacePlayer(7.0f);
        world.Step();
        boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
        // The player moves before the second event because that event picks the next state at
        // once, without waiting for a step; at 7 m it would fall in the bomb range.
        PlacePlayer(kChaseDistance);
        boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFallFinished);
        return boss;
    }
    void PlacePlayer(float distance) { character_->transform()->SetPosition({0, 0, distance}); }
    static State StateOf(const BossBomberBehaviour& boss) {
        return boss.GetComponent<BossStateMachine>()->CurrentState();
    }
    // Searches the scene anew on each call, so bombs that have gone off are no longer in the list.
    static std::vector<BossBombBehaviour*> Bombs() {
        return Engine::SceneManager::FindObjectsOfType<BossBombBehaviour>();
    }

    EnemyData data_;
    StandInCharacter* character_ = nullptr;
};

TEST_F(BossBomberTest, StaysHiddenUntilThePlayerIsCloserThanEightMetres) {
    BossBomberBehaviour* boss = SpawnBoss();
    // The threshold is strict: at exactly 8.0 the boss stays hidden however many frames pass, at
    // 7.9 one frame wakes it.
    PlacePlayer(8.0f);
    world.Step(3);
    EXPECT_EQ(StateOf(*boss), State::Hidden);
    EXPECT_FALSE(boss->graphicsObject->activeSelf());
    PlacePlayer(7.9f);
    world.Step();
    EXPECT_EQ(StateOf(*boss), State::Entering);
    EXPECT_TRUE(boss->graphicsObject->activeSelf());
    // The landing is over only when the animation says so.
    world.StepSeconds(3.0);
    EXPECT_EQ(StateOf(*boss), State::Entering);
    PlacePlayer(kChaseDistance);
    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFallFinished);
    EXPECT_EQ(StateOf(*boss), State::Chasing);
}

// The state a landed boss picks for a player at each distance.
TEST_F(BossBomberTest, FightStateByDistance) {
    struct Case {
        float distance;
        State expected;
    };
    // The rows sit on the limits: 16 still counts as seen, 14 is still in bomb range but 6 is not,
    // and 2.5 is too far to start a kick while 2.4 is near enough. Between 2.5 and 6 the boss
    // chases, as it does from 14 to 16.
    const Case cases[] = {
        {16.5f, State::Idle},    {16.0f, State::Chasing}, {14.5f, State::Chasing}, {14.0f, State::Shooting},
        {6.5f, State::Shooting}, {6.0f, State::Chasing},  {2.5f, State::Chasing},  {2.4f, State::Hitting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        BossBomberBehaviour* boss = LandedBoss();
        PlacePlayer(c.distance);
        world.Step();
        EXPECT_EQ(StateOf(*boss), c.expected);
        // Each case lands its own boss; this one is destroyed and a frame stepped so that it takes
        // no part in the next case.
        Engine::Destroy(boss->gameObject());
        world.Step();
    }
}

TEST_F(BossBomberTest, KickHurtsHalfThePlayersHealthWithinKickDistanceOnly) {
    struct Case {
        float distance;
        float healthAfter;
    };
    // A kick takes 50 of the player's 100 health. Here 2.5 m counts as a hit, although the boss
    // wouldn't start a kick from there: the reach includes the limit, the choice of state doesn't.
    const Case cases[] = {{2.6f, 100.0f}, {2.5f, 50.0f}, {1.0f, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        character_->Reload(true);
        BossBomberBehaviour* boss = LandedBoss();
        PlacePlayer(c.distance);
        // The event is raised with no step after the player is moved, so the result depends on the
        // distance at the moment of the kick and not on the boss's state.
        boss->OnAnimatorCallback(EnemyCallbackType::BossKick);
        EXPECT_EQ(Health(*character_), c.healthAfter);
        Engine::Destroy(boss->gameObject());
        world.Step();
    }
}

TEST_F(BossBomberTest, TakesNoDamageUntilItLands) {
    BossBomberBehaviour* boss = SpawnBoss();
    const Engine::Vector3 from{0, 1, 5};
    const Engine::Vector3 direction{0, 0, -1};
    boss->TakeDamage(30.0f, from, direction);
    EXPECT_EQ(boss->CurrentHealth(), 100.0f);
    PlacePlayer(7.0f);
    world.Step();
    ASSERT_EQ(StateOf(*boss), State::Entering);
    boss->TakeDamage(30.0f, from, direction);
    // Entering alone doesn't make it vulnerable; the same 30 damage counts only after the fall
    // event, giving 100 - 30 = 70.
    EXPECT_EQ(boss->CurrentHealth(), 100.0f);
    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
    boss->TakeDamage(30.0f, from, direction);
    EXPECT_EQ(boss->CurrentHealth(), 70.0f);
}

// While hidden the boss cannot be hurt, yet its escorts' deaths must not open the room.
TEST_F(BossBomberTest, CountsAsAliveForTheRoomFromSpawnUntilItDies) {
    BossBomberBehaviour* boss = SpawnBoss();
    // A hidden boss reports itself as dead, which is why the room has to ask CountsAsAliveInRoom
    // instead. The two agree only once the boss has landed.
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(boss->CountsAsAliveInRoom());
    PlacePlayer(7.0f);
    world.Step();
    EXPECT_TRUE(boss->CountsAsAliveInRoom());
    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
    EXPECT_FALSE(boss->IsDead());
    boss->TakeDamage(500.0f, {0, 1, 5}, {0, 0, -1});
    EXPECT_TRUE(boss->IsDead());
    EXPECT_FALSE(boss->CountsAsAliveInRoom());
    // Death also stops the machine, so no further state is chosen for a dead boss.
    EXPECT_FALSE(boss->GetComponent<BossStateMachine>()->IsPlaying());
}

TEST_F(BossBomberTest, BombingAttackThrowsOneBombPerHitEventThenRunsAtThePlayer) {
    BossBomberBehaviour* boss = LandedBoss();
    PlacePlayer(10.0f);
    world.Step();
    ASSERT_EQ(StateOf(*boss), State::Shooting);
    // The first bomb's target is fixed on entering the state, while the player is at (0, 0, 10).
    const Engine::Vector3 firstTarget = character_->transform()->position();
    EXPECT_EQ(boss->BombPoint(), firstTarget);

    std::vector<Engine::Vector3> throwFrom;  // where the player stood at each throw
    for (int bomb = 0; bomb < 3; ++bomb) {
        throwFrom.push_back(character_->transform()->position());
        boss->OnAnimatorCallback(EnemyCallbackType::Hit);
        // The player steps one metre sideways after each throw, so the three throws happen with it
        // at x = 0, 1 and 2 and each target can be traced to a moment.
        character_->transform()->SetPosition({static_cast<float>(bomb + 1), 0, 10});
    }
    EXPECT_EQ(Bombs().size(), 3u);
    EXPECT_EQ(boss->ShotsAmount(), 0);
    // With the third bomb thrown the state goes on, but the boss runs instead of shooting, as the
    // two animator flags show.
    EXPECT_EQ(StateOf(*boss), State::Shooting);
    Engine::Animator* animator = boss->Animator();
    EXPECT_TRUE(animator->GetBool("Running"));
    EXPECT_FALSE(animator->GetBool("Shooting"));

    // Long enough for the bombs to come down, and short enough that their one-second fuse hasn't
    // run out.
    world.StepSeconds(1.05);
    std::vector<BossBombBehaviour*> bombs = Bombs();
    ASSERT_EQ(bombs.size(), 3u);
    // The search promises no order, so the bombs are sorted by instance id to match them with
    // their throws.
    std::sort(bombs.begin(), bombs.end(),
              [](auto* a, auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    EXPECT_NEAR(bombs[0]->transform()->position().x, firstTarget.x, 1e-3f);
    EXPECT_NEAR(bombs[0]->transform()->position().z, firstTarget.z, 1e-3f);
    for (std::size_t i = 1; i < bombs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(bombs[i]->IsPlaced());
        // A later bomb aims around the place where the player stood at the throw before it, hence
        // i - 1. The second bomb is measured from x = 0 and so lands at x from -4 to 3, the third
        // from x = 1 and lands from -3 to 4.
        const Engine::Vector3 offset = bombs[i]->transform()->position() - throwFrom[i - 1];
        for (float axis : {offset.x, offset.z}) {
            EXPECT_GE(axis, -4.0f - 1e-3f);
            EXPECT_LE(axis, 3.0f + 1e-3f);
            // The scatter on each axis is a whole number of metres, from -4 to 3.
            EXPECT_NEAR(axis, std::round(axis), 1e-3f);
        }
    }
    // They land, warn for a second and go off next to a player who stayed in the blast of the last one.
    world.StepSeconds(1.1);
    EXPECT_TRUE(Bombs().empty());
}

}  // namespace
}  // namespace Lumaris::Ironpact
