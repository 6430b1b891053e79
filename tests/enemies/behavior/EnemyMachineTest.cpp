/*
 * Runs the ranged enemy's state machine with real distances, and its aim-and-attack state on its
 * own. The player is moved along z to fall inside or outside the vision, attack and flee ranges of
 * 20, 10 and 3, and one Update then shows which state the machine picks. Initialise starts the
 * machine, so each test calls it once the player and stats are in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/EnemyData.h"
#include "enemies/machines/RangeStateMachine.h"
#include "enemies/states/AimAndAttackState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/testscene/StandInCharacter.h"

namespace {

using Lumaris::Enemy::AimAndAttackState;
using Lumaris::Enemy::Range::RangeStateMachine;
using Lumaris::Enemy::Range::State;
using Lumaris::Ironpact::EnemyData;
using Lumaris::Ironpact::ICharacterBehaviour;
using Lumaris::Ironpact::RangeEnemyBehaviour;

// Counts attacks instead of shooting, so a test can tell one attack from two.
class CountingRange : public RangeEnemyBehaviour {
public:
    void Attack() override { ++attacks; }
    int attacks = 0;
};

class EnemyMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.stats.calculatedHp = 100;
        data.stats.visionRange = 20.0f;
        data.stats.attackDistance = 10.0f;
        data.stats.fleeDistance = 3.0f;
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        playerTransform = player->transform();
        ICharacterBehaviour::SetLive(player->AddComponent<Lumaris::Ironpact::StandInCharacter>());
        Engine::GameObject* object = Engine::GameObject::Create("Enemy");
        enemy = object->AddComponent<CountingRange>();
        machine = object->AddComponent<RangeStateMachine>();
        // The enemy is given its machine before any test calls Initialise, which is what sets that
        // machine going.
        enemy->SetStateMachine(machine);
        enemy->SetEnemyData(&data, false);
    }
    void TearDown() override { ICharacterBehaviour::SetLive(nullptr); }

    Engine::TestWorld world;
    EnemyData data;
    Engine::Transform* playerTransform = nullptr;
    CountingRange* enemy = nullptr;
    RangeStateMachine* machine = nullptr;
};

// The player stands at a distance; no cover and no collider on it, so it is never in sight.
TEST_F(EnemyMachineTest, RangeFromPatrollingWithoutSight) {
    struct Case {
        float distance;
        bool damaged;
        State next;
    };
    const std::vector<Case> cases{
        {30.0f, false, State::Patrolling},  // not noticed
        {30.0f, true, State::Following},    // a hit makes it notice the player
        {15.0f, false, State::Following},   // seen, out of attack range
        {8.0f, false, State::Following},    // in range but not in sight
        {2.0f, false, State::Fleeing},      // too close
    };
    for (const Case& c : cases) {
        playerTransform->SetPosition({0.0f, 0.0f, c.distance});
        enemy->Initialise();
        // Set after Initialise, so that the flag the machine reads in Update is the row's own.
        enemy->HasTakenDamage = c.damaged;
        ASSERT_EQ(machine->CurrentState(), State::Patrolling);
        machine->Update();
        EXPECT_EQ(machine->CurrentState(), c.next) << c.distance << " " << c.damaged;
        // The enemy and machine are shared by all rows; stopping here lets the next Initialise
        // begin again from Patrolling.
        machine->StopMachine();
    }
}

TEST_F(EnemyMachineTest, AimWithNoDurationAttacksOnceTimeMovesOn) {
    enemy->Initialise();
    machine->StopMachine();
    AimAndAttackState aim(enemy);
    // The clock is set by hand to compare two close moments: at 5.0, the start time itself,
    // nothing fires, and at 5.0001 the attack does.
    Engine::Time::time = 5.0;
    aim.OnStart();
    aim.OnUpdate();
    EXPECT_EQ(enemy->attacks, 0);
    Engine::Time::time = 5.0001;
    aim.OnUpdate();
    // A second update at the same time must not attack again while the first attack is unfinished.
    aim.OnUpdate();
    EXPECT_EQ(enemy->attacks, 1);
    EXPECT_FALSE(aim.IsFinished);
    // Hits on the way never end the attack; only its end does.
    enemy->OnAnimatorCallback(Lumaris::Ironpact::EnemyCallbackType::Hit);
    EXPECT_FALSE(aim.IsFinished);
    // The event goes to the enemy, not to the state, so this also shows that the state listens to
    // its enemy once started.
    enemy->OnAnimatorCallback(Lumaris::Ironpact::EnemyCallbackType::HitFinish);
    EXPECT_TRUE(aim.IsFinished);
    aim.OnEnd();
}

}  // namespace
