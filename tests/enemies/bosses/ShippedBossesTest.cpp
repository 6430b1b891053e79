#include <gtest/gtest.h>

#include <filesystem>

#include "core/physics/PhysicsHelper.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "enemies/EnemiesTypes.h"
#include "enemies/EnemyData.h"
#include "enemies/bosses/BossBomberBehaviour.h"
#include "enemies/bosses/BossSniperBehavior.h"
#include "enemies/bosses/BossesTypes.h"
#include "enemies/bosses/bomber/BossStateMachine.h"
#include "enemies/bosses/sniper/BossSniperStateMachine.h"
#include "enemies/projectiles/BossBombBehaviour.h"
#include "enemies/projectiles/BossSniperBulletBehavior.h"
#include "enemies/projectiles/EnemyBulletBehavior.h"
#include "enemies/units/UnitsTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/game/GameplayTypes.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "presentation/ui/UITypes.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::Ironpact {
namespace {

// The bosses and the enemies' projectiles as the game ships them: every reference of their templates
// resolves against the generated boss models, and a boss starts as its machine expects.
class ShippedBossesTest : public ::testing::Test {
protected:
    // Types are registered and the model folder is set before the records load, and all of it
    // before a test spawns anything.
    void SetUp() override {
        Lumaris::Ironpact::GameSprites::Load();
        Engine::RegisterEngineComponents();
        RegisterUITypes();
        RegisterUnitsTypes();
        RegisterEnemiesTypes();
        RegisterBossesTypes();
        RegisterGameplayTypes();
        // The models are read from the build directory, so they must have been generated there
        // before the test runs.
        Engine::ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
        assets_.Load({"levels/looks.json", "templates/currency/coin_look.json", "records/bosses",
                      "records/enemies", "templates/units", "templates/projectiles", "templates/enemies"});
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(100, 10, 10);
        // The calculated values are written directly instead of through SetCurrentCreatureStats.
        // Equal ends in the damage pair leave no spread, so a hit's base damage is exactly 10.
        data_.stats.calculatedHp = 1000;
        data_.stats.moveSpeed = 3.0f;
        data_.stats.visionRange = 20.0f;
        data_.stats.calculatedDamage = DuoInt(10, 10);
    }
    // The live character, tweens, pools and model cache are static and would leak into the next
    // test. This runs before the members are destroyed, so the world still exists while they are
    // released.
    void TearDown() override {
        ICharacterBehaviour::SetLive(nullptr);
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
        Engine::ModelLibrary::Clear();
    }
    // Makes the character that the bosses will target. A capsule of height 2 centred at y = 1
    // stands with its base at the given position, and the kinematic body lets tests move the
    // player by setting its transform without physics pushing it away.
    StandInCharacter* MakePlayer(const Engine::Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create("Player");
        object->SetLayer(PhysicsHelper::LAYER_PLAYER());
        object->transform()->SetPosition(at);
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        capsule->SetCenter({0, 1, 0});
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto* character = object->AddComponent<StandInCharacter>();
        character->Reload(true);
        character->Activate(false);
        ICharacterBehaviour::SetLive(character);
        return character;
    }
    Engine::GameObject* Spawn(const char* id) {
        return Engine::Instantiate(assets_.Get<Engine::ObjectTemplate>(id), {0, 0, 0}, {1, 0, 0, 0});
    }

    // Each frame lasts 0.02 s, so StepSeconds(2.0) runs about 100 frames.
    Engine::TestWorld world{0.02f};
    Engine::AssetDatabase assets_;
    EnemyData data_;
};

TEST_F(ShippedBossesTest, BomberStartsHiddenWithItsBodyAndBarOut) {
    auto* boss = Spawn("boss_bomber")->GetComponent<BossBomberBehaviour>();
    ASSERT_NE(boss, nullptr);
    boss->SetEnemyData(&data_, false);
    boss->Initialise();
    // No player is live in this test, so the machine is still Hidden after one frame. With a
    // player 7 units away, the same single step takes the boss to Entering.
    world.Step();
    EXPECT_EQ(boss->Tier(), EnemyTier::Boss);
    EXPECT_EQ(boss->GetComponent<Enemy::Boss::BossStateMachine>()->CurrentState(),
              Enemy::Boss::State::Hidden);
    EXPECT_FALSE(boss->graphicsObject->activeSelf());
    ASSERT_NE(boss->HealthbarBehaviour(), nullptr);
    EXPECT_FALSE(boss->HealthbarBehaviour()->HealthBarTransform()->gameObject()->activeSelf());
    EXPECT_NE(boss->shootPointTransform.Get(), nullptr);
    EXPECT_NE(boss->leftFootTransform.Get(), nullptr);
    EXPECT_NE(boss->backTransform.Get(), nullptr);
    EXPECT_NE(boss->bulletPrefab.Get(), nullptr);
    // Only the graphics and the bar are switched off while hidden; the collider stays enabled.
    EXPECT_TRUE(boss->GetComponent<Engine::Collider>()->enabled());
    EXPECT_TRUE(world.Log().Messages(Engine::LogType::Error).empty());
}

TEST_F(ShippedBossesTest, SniperCarriesFourHiddenLaserSegmentsAndItsAura) {
    auto* boss = Spawn("boss_sniper")->GetComponent<BossSniperBehavior>();
    ASSERT_NE(boss, nullptr);
    boss->SetEnemyData(&data_, false);
    boss->Initialise();
    // The segments exist from Initialise on and are merely inactive, so aiming can switch them on
    // without creating them.
    EXPECT_EQ(boss->Lasers().size(), 4u);
    for (const BossSniperLaserLine& laser : boss->Lasers()) {
        EXPECT_FALSE(laser.IsActive());
    }
    ASSERT_NE(boss->auraParticle.Get(), nullptr);
    EXPECT_TRUE(boss->auraParticle->activeSelf());
    EXPECT_NE(boss->shootingPoint.Get(), nullptr);
    EXPECT_NE(boss->GetComponent<Enemy::BossSniper::BossSniperStateMachine>()->GrayRing.Get(), nullptr);
}

TEST_F(ShippedBossesTest, ProjectileTemplatesCarryTheirBehaviours) {
    EXPECT_NE(Spawn("enemy_bullet")->GetComponent<EnemyBulletBehavior>(), nullptr);
    EXPECT_NE(Spawn("boss_sniper_bullet")->GetComponent<BossSniperBulletBehavior>(), nullptr);
    EXPECT_NE(Spawn("boss_bomb")->GetComponent<BossBombBehaviour>(), nullptr);
}

// The fight as the clips drive it: the landing's key frames, the throw loop's one bomb per loop, the
// kick's blow.
TEST_F(ShippedBossesTest, BomberLandsBombsAndKicksOnItsClipsKeyFrames) {
    // A distance of 7 lies well inside the vision range of 20, so the boss notices the player on
    // its first frame.
    StandInCharacter* player = MakePlayer({0, 0, 7});
    auto* boss = Spawn("boss_bomber")->GetComponent<BossBomberBehaviour>();
    boss->SetEnemyData(&data_, false);
    boss->Initialise();
    const auto state = [boss] { return boss->GetComponent<Enemy::Boss::BossStateMachine>()->CurrentState(); };
    world.Step();
    ASSERT_EQ(state(), Enemy::Boss::State::Entering);
    // A boss that is still landing reports itself dead. The flag clears only when the landing has
    // finished, which has to happen within the next 2 s.
    EXPECT_TRUE(boss->IsDead());
    world.StepSeconds(2.0);
    EXPECT_FALSE(boss->IsDead());
    EXPECT_NE(state(), Enemy::Boss::State::Entering);

    // At 10 units the player is out of kicking reach, so the machine must choose Shooting within
    // 0.1 s, about five frames.
    player->transform()->SetPosition({0, 0, 10});
    world.StepSeconds(0.1);
    ASSERT_EQ(state(), Enemy::Boss::State::Shooting);
    world.StepSeconds(1.5);
    EXPECT_FALSE(Engine::SceneManager::FindObjectsOfType<BossBombBehaviour>().empty());

    // Close in: the bombing under way ends after its cooldown, then the boss kicks.
    player->transform()->SetPosition({0, 0, 1.5f});
    // Read just before the wait, so that damage taken earlier in the fight does not count towards
    // the kick.
    const int healthBefore = player->CurrentHealth();
    world.StepSeconds(2.6);
    // The loss must be at least half of the maximum: with a maximum of 100 and 100 health before,
    // at most 50 may remain. That is far more than the 10 damage in the stats.
    EXPECT_LE(player->CurrentHealth(), healthBefore - player->MaxHealth() / 2);
}

TEST_F(ShippedBossesTest, SniperShootsAlongItsLaserOnTheShotClip) {
    StandInCharacter* player = MakePlayer({0, 0, 6});
    auto* boss = Spawn("boss_sniper")->GetComponent<BossSniperBehavior>();
    boss->SetEnemyData(&data_, false);
    boss->Initialise();
    const auto state = [boss] {
        return boss->GetComponent<Enemy::BossSniper::BossSniperStateMachine>()->CurrentState();
    };
    // Half a second is enough to reach Aiming but too short to have moved on to the shot.
    world.StepSeconds(0.5);
    ASSERT_EQ(state(), Enemy::BossSniper::BossSniperStates::Aiming);
    world.StepSeconds(2.0);
    // The shot clip's key frames fired the shot and ended the attack; the boss moved on to its next aim.
    EXPECT_LT(player->CurrentHealth(), player->MaxHealth());
    EXPECT_NE(state(), Enemy::BossSniper::BossSniperStates::Shooting);
}

}  // namespace
}  // namespace Lumaris::Ironpact
