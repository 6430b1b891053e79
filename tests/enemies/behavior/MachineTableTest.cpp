/*
 * Checks the transitions of each enemy state machine against tables. A row gives the start state,
 * the answers of the enemy's senses, whether the attack is finished, whether the player is dead
 * and whether the enemy was hit, then the state expected after one Update. Check builds one
 * scripted enemy with its machine and plays the rows through it, so every input is written afresh
 * for each row. States are plain integers because each machine has its own enum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/EnemyData.h"
#include "enemies/machines/CowboyStateMachine.h"
#include "enemies/machines/DemoStateMachine.h"
#include "enemies/machines/GrenaderStateMachine.h"
#include "enemies/machines/MeleeStateMachine.h"
#include "enemies/machines/RangeStateMachine.h"
#include "enemies/machines/RifleStateMachine.h"
#include "enemies/machines/ShotgunnerStateMachine.h"
#include "enemies/machines/SniperStateMachine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/testscene/StandInCharacter.h"

namespace {

using Lumaris::Ironpact::EnemyData;
using Lumaris::Ironpact::ICharacterBehaviour;

// What the machine sees this frame, and the answer expected of it.
struct Row {
    int from;
    // In order: player in vision range, in flee range, in attack range, in sight, attack finished,
    // player dead, enemy hit. The rows write them as 0 and 1.
    bool V, F, A, S, X, P, damaged;
    int next;
};

// A kind whose perception answers are set by the test.
template <typename Kind>
class Scripted : public Kind {
public:
    bool IsTargetInVisionRange() const override { return v; }
    bool IsTargetInFleeRange() const override { return f; }
    bool IsTargetInAttackRange() const override { return a; }
    bool IsTargetInSight() const override { return s; }
    void Attack() override {}
    // The answers are independent of any distance, so a row can combine them freely, even an
    // attack range without vision.
    bool v = false, f = false, a = false, s = false;
};

class MachineTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.stats.calculatedHp = 100;
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        character = player->AddComponent<Lumaris::Ironpact::StandInCharacter>();
        ICharacterBehaviour::SetLive(character);
    }
    void TearDown() override {
        ICharacterBehaviour::SetLive(nullptr);
        // The flag is static and outlives the fixture; left on, it would change how later tests
        // react to a hit.
        Lumaris::Ironpact::EnemyController::IgnoreAttackAfterDamage = false;
    }

    // Kind is wrapped in Scripted and Machine is the component under test. The name labels both
    // the object and the failure messages.
    template <typename Kind, typename Machine>
    void Check(const std::vector<Row>& rows, const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* enemy = object->AddComponent<Scripted<Kind>>();
        auto* machine = object->AddComponent<Machine>();
        enemy->SetStateMachine(machine);
        enemy->SetEnemyData(&data, false);
        enemy->Initialise();
        for (const Row& row : rows) {
            using State = typename Machine::StateType;
            // The start state is forced, so a row doesn't depend on where the one before it ended.
            machine->SetCurrentState(static_cast<State>(row.from));
            machine->SetIsPlaying(true);
            enemy->v = row.V;
            enemy->f = row.F;
            enemy->a = row.A;
            enemy->s = row.S;
            enemy->HasTakenDamage = row.damaged;
            // Refilled first, since an earlier row may have killed the player; the 1000 damage
            // then applies only where the row asks for a dead one.
            character->Reload(true);
            if (row.P) {
                character->TakeDamage(1000.0f);
            }
            // Decided at compile time for each machine: one without an AttackState accessor skips
            // the block, and the finished column then has no effect on it.
            if constexpr (requires { machine->AttackState(); }) {
                machine->AttackState()->IsFinished = row.X;
            }
            machine->Update();
            EXPECT_EQ(static_cast<int>(machine->CurrentState()), row.next)
                << name << " from " << row.from << " V" << row.V << " F" << row.F << " A" << row.A << " S"
                << row.S << " X" << row.X << " P" << row.P << " hit" << row.damaged;
        }
    }

    Engine::TestWorld world;
    EnemyData data;
    Lumaris::Ironpact::StandInCharacter* character = nullptr;
};

// Patrolling 0, Following 1, Attacking 2, Fleeing 3.
const std::vector<Row> RANGE{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 1, 0, 0, 1, 2},
    {0, 1, 1, 1, 1, 0, 0, 0, 3},
    {0, 1, 0, 1, 0, 0, 0, 0, 1},
    {1, 1, 0, 1, 1, 0, 0, 0, 2},
    {1, 1, 0, 1, 0, 0, 0, 0, 1},
    {1, 1, 1, 1, 1, 0, 0, 0, 3},
    {3, 1, 1, 1, 1, 0, 0, 0, 3},
    {3, 1, 0, 0, 0, 0, 0, 0, 1},
    // The attack holds until it is finished, and while the player is dead.
    {2, 1, 1, 0, 0, 0, 0, 0, 2},
    {2, 1, 1, 1, 1, 1, 1, 0, 2},
    {2, 1, 1, 1, 1, 1, 0, 0, 3},
    {2, 1, 0, 0, 1, 1, 0, 0, 1},
    {2, 1, 0, 1, 0, 1, 0, 0, 1},
    {2, 1, 0, 1, 1, 1, 0, 0, 2},
};

TEST_F(MachineTableTest, Range) {
    // Being too close wins over attacking: with flee and attack range both set, patrol and follow
    // go to 3. A running attack ignores that until it is finished, and a finished one is left only
    // while the player lives.
    Check<Lumaris::Ironpact::RangeEnemyBehaviour, Lumaris::Enemy::Range::RangeStateMachine>(RANGE, "Range");
}

TEST_F(MachineTableTest, RifleAndCowboyAttackWithoutSightFromPatrolAndAfterAnAttack) {
    // The difference from the plain ranged enemy lies in sight: in attack range without it, patrol
    // gives 2 and a finished attack gives 2 again, while following still gives 1 until the player
    // is seen.
    const std::vector<Row> rows{
        {0, 1, 0, 1, 0, 0, 0, 0, 2}, {0, 1, 0, 0, 0, 0, 0, 0, 1}, {1, 1, 0, 1, 0, 0, 0, 0, 1},
        {1, 1, 0, 1, 1, 0, 0, 0, 2}, {2, 1, 0, 1, 0, 1, 0, 0, 2}, {2, 1, 0, 0, 0, 1, 0, 0, 1},
        {2, 1, 1, 1, 1, 1, 0, 0, 3}, {2, 1, 1, 1, 1, 0, 0, 0, 2}, {3, 1, 0, 0, 0, 0, 0, 0, 1},
    };
    Check<Lumaris::Ironpact::RifleEnemyBehavior, Lumaris::Enemy::Rifle::RifleStateMachine>(rows, "Rifle");
    Check<Lumaris::Ironpact::CowboyEnemyBehavior, Lumaris::Enemy::Cowboy::CowboyStateMachine>(rows, "Cowboy");
}

TEST_F(MachineTableTest, Shotgunner) {
    // This kind doesn't flee: rows with the flee range set still end in 2 with sight, or stay in 1
    // without it.
    Check<Lumaris::Ironpact::ShotgunerEnemyBehavior, Lumaris::Enemy::Shotgunner::ShotgunnerStateMachine>(
        {{0, 1, 1, 1, 1, 0, 0, 0, 2},
         {0, 1, 0, 1, 0, 0, 0, 0, 1},
         {1, 1, 1, 1, 0, 0, 0, 0, 1},
         {1, 1, 1, 1, 1, 0, 0, 0, 2},
         {2, 1, 0, 0, 1, 1, 0, 0, 1},
         {2, 1, 0, 1, 0, 1, 0, 0, 1},
         {2, 1, 0, 1, 1, 1, 0, 0, 2},
         {2, 1, 0, 0, 0, 0, 0, 0, 2}},
        "Shotgunner");
}

// Patrolling 0, Following 1, Attacking 2, Aiming 3, Fleeing 4.
TEST_F(MachineTableTest, Sniper) {
    // Every attack is led in by aiming: patrol, follow and even a finished attack in range go to
    // 3, not to 2. Patrol and a finished attack need no sight for it, following does.
    Check<Lumaris::Ironpact::SniperEnemyBehavior, Lumaris::Enemy::Sniper::SniperStateMachine>(
        {{0, 1, 1, 1, 1, 0, 0, 0, 4},
         {0, 1, 0, 1, 0, 0, 0, 0, 3},
         {0, 1, 0, 0, 0, 0, 0, 0, 1},
         {1, 1, 0, 1, 0, 0, 0, 0, 1},
         {1, 1, 0, 1, 1, 0, 0, 0, 3},
         {4, 1, 0, 0, 0, 0, 0, 0, 1},
         {2, 1, 0, 1, 0, 1, 0, 0, 3},
         {2, 1, 0, 0, 0, 1, 0, 0, 1},
         {2, 1, 1, 1, 1, 1, 0, 0, 4},
         {2, 1, 0, 1, 1, 0, 0, 0, 2}},
        "Sniper");
}

TEST_F(MachineTableTest, Grenader) {
    // Sight isn't needed even when following: attack range alone leads to 2. A dead player keeps
    // it following, and the flee range comes before the attack.
    Check<Lumaris::Ironpact::GrenaderEnemyBehavior, Lumaris::Enemy::Grenader::GrenaderStateMachine>(
        {{0, 1, 0, 1, 0, 0, 0, 0, 2},
         {1, 1, 0, 1, 0, 0, 0, 0, 2},
         {1, 1, 0, 1, 0, 0, 1, 0, 1},
         {1, 1, 1, 1, 0, 0, 0, 0, 3},
         {2, 1, 0, 1, 0, 1, 0, 0, 2},
         {2, 1, 0, 0, 0, 1, 0, 0, 1},
         {2, 1, 0, 0, 0, 0, 0, 0, 2},
         {3, 1, 0, 0, 0, 0, 0, 0, 1}},
        "Grenader");
}

// Patrolling 0, Following 1, Attacking 2; the attack is the last state.
TEST_F(MachineTableTest, DemoNeverLeavesItsAttack) {
    // The last row has the attack finished and the player out of every range, and the machine
    // still stays in 2. Following needs both sight and a living player to attack, patrol needs
    // only the range.
    Check<Lumaris::Ironpact::DemoEnemyBehavior, Lumaris::Enemy::Demo::DemoStateMachine>(
        {{0, 1, 0, 1, 0, 0, 0, 0, 2},
         {0, 1, 0, 0, 0, 0, 0, 0, 1},
         {1, 1, 0, 1, 1, 0, 1, 0, 1},
         {1, 1, 0, 1, 0, 0, 0, 0, 1},
         {1, 1, 0, 1, 1, 0, 0, 0, 2},
         {2, 0, 0, 0, 0, 1, 0, 0, 2}},
        "Demo");
}

// Patrolling 0, Attacking 1.
TEST_F(MachineTableTest, MeleeChasesOnceNoticed) {
    // A hit or a player in vision range is enough to start, with no attack range asked for. After
    // that nothing in the rows brings it back to patrol.
    Check<Lumaris::Ironpact::MeleeEnemyBehaviour, Lumaris::Enemy::Melee::MeleeStateMachine>(
        {{0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 1, 1},
         {0, 1, 0, 0, 0, 0, 0, 0, 1},
         {1, 0, 0, 0, 0, 1, 0, 0, 1}},
        "Melee");
}

TEST_F(MachineTableTest, IgnoringHitsLeavesOnlySightToNotice) {
    Lumaris::Ironpact::EnemyController::IgnoreAttackAfterDamage = true;
    // The first row is the one that gives 2 in the Range table, where the hit counts; here it
    // stays at 0. With vision added the enemy attacks as usual.
    Check<Lumaris::Ironpact::RangeEnemyBehaviour, Lumaris::Enemy::Range::RangeStateMachine>(
        {{0, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 0, 1, 1, 0, 0, 1, 2}}, "Range");
}

}  // namespace
