/*
 * Fires straight bullets, ricochet shots and bombs in the bare arena and checks what they hurt,
 * when they vanish and which effects they play. Many tests hold the projectile in an Engine::Ref,
 * which turns false once the object is destroyed, and step the world for times worked out from
 * speed and distance. Damage shows as a drop from the player's 100 health. Effects loop, so the
 * counts from Played add up over a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemiesArena.h"
#include "enemies/projectiles/BossBombBehaviour.h"
#include "enemies/projectiles/BossSniperBulletBehavior.h"
#include "enemies/projectiles/EnemyBulletBehavior.h"
#include "enemies/projectiles/IBombThrower.h"

namespace Lumaris::Ironpact {
namespace {

class EnemyProjectilesTest : public EnemiesArena {
protected:
    // The heading reaches the bullet only through the transform's forward axis, which is set
    // before the behaviour is added and initialised.
    EnemyBulletBehavior* Fire(const Engine::Vector3& from, const Engine::Vector3& direction, float damage,
                              float speed, float distance) {
        Engine::GameObject* object = MakeProjectileBody("Bullet", from);
        object->transform()->SetForward(direction);
        auto* bullet = object->AddComponent<EnemyBulletBehavior>();
        bullet->Initialise(damage, speed, distance);
        return bullet;
    }
    // No heading is passed: the shot follows the points of the path in the order given.
    BossSniperBulletBehavior* FireRicochet(const Engine::Vector3& from,
                                           const std::vector<Engine::Vector3>& path, float damage,
                                           float speed) {
        Engine::GameObject* object = MakeProjectileBody("Ricochet", from);
        auto* bullet = object->AddComponent<BossSniperBulletBehavior>();
        bullet->InitialiseBullet(damage, speed, 1000.0f, path);
        return bullet;
    }
};

TEST_F(EnemyProjectilesTest, BulletOfDistance200At20PerSecondLastsTenSecondsOfFlight) {
    Engine::Ref<EnemyBulletBehavior> bullet = Fire({0, 1, 0}, {1, 0, 0}, 10, 20, 200);
    // 9.9 s at 20 m/s is 198 m, just inside the range. Another 0.2 s would make 202 m, so the
    // bullet must be gone by then. The 0.5 m tolerance is a little more than one step of 0.4 m.
    world.StepSeconds(9.9);
    ASSERT_TRUE(bullet);
    EXPECT_NEAR(bullet->transform()->position().x, 198.0f, 0.5f);
    world.StepSeconds(0.2);
    EXPECT_FALSE(bullet);
}

TEST_F(EnemyProjectilesTest, BulletWithoutDistanceLimitFliesOn) {
    // A distance of -1 means no limit. The bullet covers 20 * 30 = 600 m, and its travelled
    // distance stays at 0 because it is not counted in this mode.
    Engine::Ref<EnemyBulletBehavior> bullet = Fire({0, 1, 0}, {0, 0, 1}, 10, 20, -1);
    world.StepSeconds(30.0);
    ASSERT_TRUE(bullet);
    EXPECT_NEAR(bullet->transform()->position().z, 600.0f, 1.0f);
    EXPECT_EQ(bullet->DistanceTraveled(), 0.0f);
}

// What a straight bullet does with what it meets at x = 3.
TEST_F(EnemyProjectilesTest, ContactTable) {
    enum class Target { Player, InvulnerablePlayer, PlayerLayerWithoutCharacter, Wall, Ground, Enemy };
    struct Case {
        const char* name;
        Target target;
        bool bulletGone;
        float healthLost;
        int hitParticles;
        int wallParticles;
    };
    // An invulnerable player uses up the bullet but shows no hit effect. A collider on the player
    // layer without a character lets the bullet through, as an enemy does.
    const Case cases[] = {
        {"player", Target::Player, true, 12, 1, 0},
        {"invulnerable player", Target::InvulnerablePlayer, true, 0, 0, 0},
        {"player layer, no character", Target::PlayerLayerWithoutCharacter, false, 0, 0, 0},
        {"obstacle", Target::Wall, true, 0, 0, 1},
        {"ground", Target::Ground, true, 0, 0, 1},
        {"enemy", Target::Enemy, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The character and the obstacle are parented to this object, so destroying it clears
        // both.
        Engine::GameObject* scene = Engine::GameObject::Create("Case");
        // Waits 20 m to the side of the bullet's line; the two player cases move it to x = 3.
        StandInCharacter* character = MakeCharacter({0, 0, -20});
        character->transform()->SetParent(scene->transform());
        Engine::Collider* obstacle = nullptr;
        switch (c.target) {
            case Target::Player:
            case Target::InvulnerablePlayer:
                character->transform()->SetPosition({3, 0, 0});
                if (c.target == Target::InvulnerablePlayer) {
                    character->MakeInvulnerable(100.0f);
                }
                break;
            case Target::PlayerLayerWithoutCharacter:
                obstacle = MakeBox("Shield", {3, 1, 0}, {0.5f, 2, 2}, PhysicsHelper::LAYER_PLAYER());
                break;
            case Target::Wall:
                obstacle = MakeBox("Wall", {3, 1, 0}, {0.5f, 2, 2}, PhysicsHelper::LAYER_OBSTACLE());
                break;
            case Target::Ground:
                obstacle = MakeBox("Ramp", {3, 1, 0}, {0.5f, 2, 2}, PhysicsHelper::LAYER_GROUND());
                break;
            case Target::Enemy:
                obstacle = MakeBox("Enemy", {3, 1, 0}, {0.5f, 2, 2}, PhysicsHelper::LAYER_ENEMY());
                break;
        }
        if (obstacle) {
            obstacle->transform()->SetParent(scene->transform());
        }
        const float healthBefore = Health(*character);
        Engine::Ref<EnemyBulletBehavior> bullet = Fire({0, 1, 0}, {1, 0, 0}, 12, 10, 200);
        // At 10 m/s the bullet meets the target after about 0.3 s. If nothing stops it, it is near
        // x = 10 by the end, well past the 5 checked below.
        world.StepSeconds(1.0);
        EXPECT_EQ(!bullet, c.bulletGone);
        EXPECT_EQ(healthBefore - Health(*character), c.healthLost);
        EXPECT_EQ(Played("Shotgun Hit"), c.hitParticles);
        EXPECT_EQ(Played("Shotgun Wall Hit"), c.wallParticles);
        if (bullet) {
            EXPECT_GT(bullet->transform()->position().x, 5.0f);
            Engine::Destroy(bullet->gameObject());
        }
        Engine::Destroy(scene);
        // Looping effects would stay active and be counted again in the next case, so they are
        // switched off here.
        for (const auto& particle : ParticlesController::ActiveParticles()) {
            particle->ForceDisable();
        }
        // Gives the destroyed objects and disabled effects time to go before the next case starts.
        world.Step(8);
    }
}

// At 600 m/s a bullet moves 12 m per physics step: far more than a thin wall or the player is deep.
TEST_F(EnemyProjectilesTest, FastBulletsDoNotTunnel) {
    StandInCharacter* character = MakeCharacter({30, 0, 0});
    MakeBox("Thin wall", {20, 1, 5}, {0.05f, 2, 2}, PhysicsHelper::LAYER_OBSTACLE());
    // Steps end at x = 12, 24 and 36, so none ends inside the wall at 20 or the player at 30. A
    // check of end positions alone would miss both.
    Engine::Ref<EnemyBulletBehavior> intoPlayer = Fire({0, 1, 0}, {1, 0, 0}, 7, 600, 200);
    Engine::Ref<EnemyBulletBehavior> intoWall = Fire({0, 1, 5}, {1, 0, 0}, 7, 600, 200);
    // Ten steps cover 120 m, less than the 200 m range, so a bullet that is gone has hit something
    // and not run out.
    world.Step(10);
    EXPECT_FALSE(intoPlayer);
    EXPECT_FALSE(intoWall);
    EXPECT_EQ(Health(*character), 93.0f);
    EXPECT_EQ(Played("Shotgun Hit"), 1);
    EXPECT_EQ(Played("Shotgun Wall Hit"), 1);
}

TEST_F(EnemyProjectilesTest, RicochetRetracesItsPathThroughWallsAndVanishesAtTheLastPoint) {
    // The path runs through a wall: the laser already bounced there, the shot follows the points.
    MakeBox("Wall", {2.5f, 1, 0}, {0.2f, 2, 2}, PhysicsHelper::LAYER_OBSTACLE());
    // Three legs of 5 m at 10 m/s put the points at 0.5, 1.0 and 1.5 s. The checks come at 0.55,
    // 1.05 and 1.55 s, just after each.
    const std::vector<Engine::Vector3> path = {{5, 1, 0}, {5, 1, 5}, {0, 1, 5}};
    Engine::Ref<BossSniperBulletBehavior> bullet = FireRicochet({0, 1, 0}, path, 10, 10);
    world.StepSeconds(0.55);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->NextHitPointId(), 1);
    // This one effect belongs to the turn at (5, 1, 0); passing through the wall at x = 2.5 adds
    // none.
    EXPECT_EQ(Played("Minigun Wall Hit"), 1);
    EXPECT_NEAR(bullet->transform()->forward().z, 1.0f, 1e-4f);
    world.StepSeconds(0.5);
    EXPECT_EQ(bullet->NextHitPointId(), 2);
    EXPECT_NEAR(bullet->transform()->forward().x, -1.0f, 1e-4f);
    world.StepSeconds(0.5);
    EXPECT_FALSE(bullet);
    // The last point plays the effect as well, although the shot ends there instead of turning.
    EXPECT_EQ(Played("Minigun Wall Hit"), 3);
}

TEST_F(EnemyProjectilesTest, RicochetStopsAtThePlayerOnItsPath) {
    StandInCharacter* character = MakeCharacter({5, 0, 3});
    Engine::Ref<BossSniperBulletBehavior> bullet = FireRicochet({0, 1, 0}, {{5, 1, 0}, {5, 1, 10}}, 25, 200);
    // A step is 4 m at 200 m/s, so five steps would be enough for the whole 15 m path. The player
    // stands 3 m into the second leg, and a count of one wall effect shows that the last point was
    // not reached.
    world.Step(5);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Health(*character), 75.0f);
    EXPECT_EQ(Played("Minigun Wall Hit"), 1);
}

TEST_F(EnemyProjectilesTest, RicochetWithNoPathDestroysItself) {
    // An empty path is valid input: the shot is gone within two steps, with no effect played and
    // no error logged.
    Engine::Ref<BossSniperBulletBehavior> bullet = FireRicochet({0, 1, 0}, {}, 25, 20);
    world.Step(2);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Played("Minigun Wall Hit"), 0);
    EXPECT_TRUE(world.Log().Messages(Engine::LogType::Error).empty());
}

// Records what the bomb reports.
class BombThrowerProbe : public Engine::Behaviour, public IBombThrower {
public:
    void OnBombExploded(BossBombBehaviour& /*bomb*/, bool playerHitted) override {
        reports.push_back(playerHitted);
    }
    // One entry per call: the size tells how often the bomb reported, the value whether it hit the
    // player.
    std::vector<bool> reports;
};

class BossBombTest : public EnemiesArena {
protected:
    BossBombBehaviour* Bomb(const Engine::Vector3& at, Engine::Behaviour* thrower) {
        Engine::GameObject* object = MakeObject("Bomb", at, 0);
        auto* bomb = object->AddComponent<BossBombBehaviour>();
        // The tests below count on these numbers: a warning of 1 s, 30 damage for each collider
        // hit and a reach of 3 m.
        bomb->Initialise(thrower, 1.0f, 30.0f, 3.0f);
        return bomb;
    }
    BombThrowerProbe* Thrower() {
        return Engine::GameObject::Create("Boss")->AddComponent<BombThrowerProbe>();
    }
};

TEST_F(BossBombTest, FlyingBombSpinsAndNeverExplodes) {
    StandInCharacter* character = MakeCharacter({0, 0, 0});
    Engine::Ref<BossBombBehaviour> bomb = Bomb({0, 0, 0}, Thrower());
    const Engine::Quaternion before = bomb->transform()->rotation();
    // Five times the warning period, with the player on the same spot. The countdown belongs to
    // OnPlaced, which is not called here, so nobody is hurt.
    world.StepSeconds(5.0);
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->IsPlaced());
    EXPECT_NE(bomb->transform()->rotation(), before);
    EXPECT_EQ(Health(*character), 100.0f);
}

TEST_F(BossBombTest, PlacedBombWarnsForItsDurationThenHurtsEachColliderOfThePlayerInItsRadius) {
    StandInCharacter* character = MakeCharacter({2, 0, 0});
    // A second collider on the same player, also within the 3 m reach, to show that damage is
    // dealt per collider and not per character.
    auto* second = character->gameObject()->AddComponent<Engine::SphereCollider>();
    second->SetRadius(0.3f);
    second->SetCenter({0, 1.5f, 0});
    BombThrowerProbe* thrower = Thrower();
    Engine::Ref<BossBombBehaviour> bomb = Bomb({0, 0, 0}, thrower);
    bomb->OnPlaced();
    world.Step();
    EXPECT_EQ(Played("Boss Bomb Hit"), 1);
    EXPECT_EQ(Played("Boss Bomb Radius"), 1);
    // With the step above this makes 0.92 s, just short of the 1 s warning; the bomb has swollen
    // but done no harm. The next 0.2 s brings it to 1.12 s, past the explosion.
    world.StepSeconds(0.9);
    ASSERT_TRUE(bomb);
    EXPECT_GT(bomb->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Health(*character), 100.0f);
    world.StepSeconds(0.2);
    EXPECT_FALSE(bomb);
    // Capsule and sphere cost 30 each, so 100 - 60 = 40 is left. The thrower still gets a single
    // report.
    EXPECT_EQ(Health(*character), 40.0f);
    EXPECT_EQ(Played("Boss Bomb Explosion"), 1);
    EXPECT_EQ(thrower->reports, std::vector<bool>{true});
}

TEST_F(BossBombTest, BombOutOfReachReportsAMiss) {
    // At 10 m the player is well outside the 3 m reach. The thrower is told of the explosion all
    // the same, with false.
    StandInCharacter* character = MakeCharacter({10, 0, 0});
    BombThrowerProbe* thrower = Thrower();
    Bomb({0, 0, 0}, thrower)->OnPlaced();
    world.StepSeconds(1.2);
    EXPECT_EQ(Health(*character), 100.0f);
    EXPECT_EQ(thrower->reports, std::vector<bool>{false});
}

TEST_F(BossBombTest, OrphanedBombStillExplodesAndHurts) {
    StandInCharacter* character = MakeCharacter({1, 0, 0});
    BombThrowerProbe* thrower = Thrower();
    Engine::Ref<BossBombBehaviour> bomb = Bomb({0, 0, 0}, thrower);
    bomb->OnPlaced();
    // The thrower goes after the bomb is placed but before it explodes, so the bomb must cope with
    // having nobody to report to. One collider in reach costs 30, leaving 70.
    Engine::Destroy(thrower->gameObject());
    world.StepSeconds(1.2);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(Health(*character), 70.0f);
    EXPECT_EQ(Played("Boss Bomb Explosion"), 1);
    EXPECT_TRUE(world.Log().Messages(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace Lumaris::Ironpact
