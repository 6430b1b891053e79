/*
 * Drives one enemy through hits and checks its health, its death event, the knock-back and its
 * tier. The fixture makes a player and an enemy with 100 health and 10 damage; a test calls Spawn
 * to load those stats, then Hit to strike, and moves the clock by hand. Deaths are counted through
 * a static event, so that subscription and the live character are both undone after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/BaseEnemyBehavior.h"
#include "enemies/EnemyData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/testscene/StandInCharacter.h"

namespace {

using Lumaris::Ironpact::BaseEnemyBehavior;
using Lumaris::Ironpact::EnemyCallbackType;
using Lumaris::Ironpact::EnemyData;
using Lumaris::Ironpact::EnemyTier;
using Lumaris::Ironpact::ICharacterBehaviour;
using Lumaris::Ironpact::IEnemyBehavior;

class TestEnemy : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
};

class EnemyHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.stats.calculatedHp = 100;
        data.stats.calculatedDamage = {10, 10};
        data.stats.eliteHealthMult = 2.0f;
        data.stats.eliteDamageMult = 1.5f;
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        player->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        character = player->AddComponent<Lumaris::Ironpact::StandInCharacter>();
        ICharacterBehaviour::SetLive(character);
        Engine::GameObject* object = Engine::GameObject::Create("Enemy");
        enemy = object->AddComponent<TestEnemy>();
        // The listener captures the fixture, so its token is kept for TearDown; left subscribed, a
        // later death would call into a destroyed fixture.
        diedToken = IEnemyBehavior::OnDiedEvent.Add([this](IEnemyBehavior*) { ++deaths; });
    }
    void TearDown() override {
        IEnemyBehavior::OnDiedEvent.Remove(diedToken);
        ICharacterBehaviour::SetLive(nullptr);
    }

    // Also brings the same enemy back between table rows: the row after the overkill starts from a
    // dead enemy and expects full elite health.
    void Spawn(bool elite) {
        enemy->SetEnemyData(&data, elite);
        enemy->Initialise();
    }

    // The blow travels along +z, so a push shows up as a growing z.
    void Hit(float damage) { enemy->TakeDamage(damage, {0.0f, 1.0f, -1.0f}, {0.0f, 0.0f, 1.0f}); }

    Engine::TestWorld world;
    EnemyData data;
    Lumaris::Ironpact::StandInCharacter* character = nullptr;
    TestEnemy* enemy = nullptr;
    int deaths = 0;
    int diedToken = 0;
};

TEST_F(EnemyHitTest, HealthTable) {
    struct Case {
        bool elite;
        std::vector<float> hits;
        float health;
        bool dead;
    };
    const std::vector<Case> cases{
        {false, {30.0f}, 70.0f, false},
        {false, {0.0f, -5.0f}, 100.0f, false},  // zero and negative damage are ignored
        {false, {60.0f, 1000.0f}, 0.0f, true},  // overkill stops at exactly 0
        {true, {150.0f}, 50.0f, false},         // an elite has twice the health
    };
    for (const Case& c : cases) {
        Spawn(c.elite);
        // The count runs across rows, so it restarts for each one; a dead row must then raise the
        // event exactly once.
        deaths = 0;
        for (float damage : c.hits) {
            Hit(damage);
            world.AdvanceClock(0.2);
        }
        EXPECT_EQ(enemy->CurrentHealth(), c.health);
        EXPECT_EQ(enemy->IsDead(), c.dead);
        EXPECT_EQ(deaths, c.dead ? 1 : 0);
    }
}

TEST_F(EnemyHitTest, ZeroDamageNeitherPushesNorCounts) {
    Spawn(false);
    Hit(0.0f);
    EXPECT_FALSE(enemy->HasTakenDamage);
    EXPECT_EQ(enemy->Position(), (Engine::Vector3{0.0f}));
}

TEST_F(EnemyHitTest, KnockBackFadesAndRecovers) {
    Spawn(false);
    // Each push is 0.8 of the one before: 0.15, then 0.15 * 0.8 = 0.12, then 0.12 * 0.8 = 0.096.
    const std::vector<float> pushes{0.15f, 0.12f, 0.096f, 0.0768f, 0.06144f};
    float z = 0.0f;
    for (float push : pushes) {
        Hit(1.0f);
        world.AdvanceClock(0.1);
        EXPECT_NEAR(enemy->Position().z - z, push, 1e-5f);
        z = enemy->Position().z;
    }
    const float rested = enemy->HitOffsetMult();
    // Five hits leave a factor of 0.8^5 = 0.32768.
    EXPECT_NEAR(rested, 0.32768f, 1e-5f);
    // Within 0.5 s of the last hit the factor holds.
    enemy->FixedUpdate();
    EXPECT_EQ(enemy->HitOffsetMult(), rested);
    world.AdvanceClock(0.5);
    enemy->FixedUpdate();
    // The clock now stands 0.6 s past the last hit, so one fixed step gives back exactly its own
    // length.
    EXPECT_NEAR(enemy->HitOffsetMult(), rested + Engine::Time::fixedDeltaTime, 1e-6f);
}

TEST_F(EnemyHitTest, EliteDamageAndBossTier) {
    Spawn(true);
    EXPECT_EQ(enemy->Tier(), EnemyTier::Elite);
    EXPECT_EQ(enemy->GetCurrentDamage(), 15);
    enemy->SetTier(EnemyTier::Boss);
    // Loading data as non-elite must not demote a boss, and the boss deals the plain 10, not the
    // elite 10 * 1.5 = 15.
    enemy->SetEnemyData(&data, false);
    EXPECT_EQ(enemy->Tier(), EnemyTier::Boss);
    EXPECT_EQ(enemy->GetCurrentDamage(), 10);
}

}  // namespace
