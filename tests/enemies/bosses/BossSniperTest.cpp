/*
 * Puts a sniper boss in a closed room and checks where its laser and its bullets go. The laser
 * tests call AimLaser directly and read segments and hit points at once. The others step the world
 * until the boss's state machine reaches a wanted state, then raise by hand the animator callbacks
 * that fire the shot and end it. Expected points are worked out from the room, so wall sizes,
 * muzzle height and player position cannot change without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EnemiesArena.h"
#include "enemies/EnemiesTypes.h"
#include "enemies/EnemyData.h"
#include "enemies/bosses/BossSniperBehavior.h"
#include "enemies/bosses/BossesTypes.h"
#include "enemies/bosses/sniper/BossSniperChangingPositionState.h"
#include "enemies/bosses/sniper/BossSniperStateMachine.h"
#include "enemies/projectiles/BossSniperBulletBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/SceneManager.h"

namespace Lumaris::Ironpact {
namespace {

using Enemy::BossSniper::BossSniperStateMachine;
using Enemy::BossSniper::BossSniperStates;

// Same value as "collisionLayer" in the sniper template: 1 << 8 is 256. With this mask alone the
// laser passes through the player.
constexpr int kObstacles = 1 << 8;
constexpr int kObstaclesAndPlayer = kObstacles | (1 << 6);

// A sniper boss with a four-segment laser and its muzzle 1.5 m up, in a closed 20 x 20 m room.
class BossSniperTest : public EnemiesArena {
protected:
    // The boss's parts are tied together by name: laserRenderers, shootingPoint, animatorRef,
    // auraParticle and GrayRing repeat the names of children in this same template, so renaming a
    // child means changing its string as well.
    std::string ExtraTemplates() const override {
        std::string lasers;
        // A comma goes before each laser but the first, where i is 0; the comma after GrayRing
        // below joins this list to the other children.
        for (int i = 0; i < 4; ++i) {
            lasers += std::string(i ? "," : "") + R"({"name": "Laser)" + std::to_string(i) +
                      R"(", "components": [{"type": "MeshRenderer"}]})";
        }
        return R"([
          {"id": "test_ricochet", "type": "ObjectTemplate", "name": "Ricochet", "layer": 12, "components": [
            {"type": "SphereCollider", "radius": 0.3, "isTrigger": true},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "BossSniperBulletBehavior"}]},
          {"id": "test_sniper", "type": "ObjectTemplate", "name": "Sniper", "layer": 9, "components": [
            {"type": "CapsuleCollider", "radius": 0.6, "height": 3.5, "center": [0, 1.75, 0]},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "BossSniperBehavior", "tier": 2, "animatorRef": "Graphics", "bulletPrefab": "test_ricochet",
             "bulletSpeed": 40, "shootingPoint": "Graphics/Muzzle", "collisionLayer": 256,
             "laserRenderers": ["Laser0", "Laser1", "Laser2", "Laser3"], "yellowAimingDuration": 0.5,
             "redAimingDuration": 0.3, "laserThickness": 0.05, "auraParticle": "Aura"},
            {"type": "BossSniperStateMachine", "GrayRing": "GrayRing"}],
           "children": [{"name": "Graphics", "components": [{"type": "Animator"}],
                         "children": [{"name": "Muzzle", "transform": {"position": [0, 1.5, 0]}}]},
                        {"name": "Aura"}, {"name": "GrayRing"}, )" +
               lasers + R"(]}
        ])";
    }
    // The enemy and boss types are registered first because the base SetUp loads the templates
    // that name them.
    void SetUp() override {
        RegisterEnemiesTypes();
        RegisterBossesTypes();
        EnemiesArena::SetUp();
        data_.stats.calculatedHp = 300;
        // Both values are 20, so a hit costs 20 whichever applies, and two hits take the player
        // from 100 to 80 to 60.
        data_.stats.calculatedDamage = DuoInt(20, 20);
        data_.stats.moveSpeed = 3.0f;
        character_ = MakeCharacter({0, 0, 5});
        ICharacterBehaviour::SetLive(character_);
        for (float side : {-10.0f, 10.0f}) {
            // The walls are centred 10 m out and 0.5 m thick, which puts their inner faces at
            // 9.75. The expected laser points are built on that number.
            MakeBox("Wall", {0, 2, side}, {20, 4, 0.5f}, PhysicsHelper::LAYER_OBSTACLE());
            MakeBox("Wall", {side, 2, 0}, {0.5f, 4, 20}, PhysicsHelper::LAYER_OBSTACLE());
        }
    }
    void TearDown() override {
        // The live character is static state that outlasts the test, so it is cleared here rather
        // than left pointing at a player that is about to go.
        ICharacterBehaviour::SetLive(nullptr);
        EnemiesArena::TearDown();
    }

    // Spawns at the origin, so the muzzle is at (0, 1.5, 0). Data and patrol points are handed
    // over before Initialise. The boss gets the address of data_, not a temporary, so the fixture
    // has to keep it alive.
    BossSniperBehavior* SpawnBoss(const std::vector<Engine::Vector3>& patrolPoints = {}) {
        Engine::GameObject* object = Engine::Instantiate(database_.Get<Engine::ObjectTemplate>("test_sniper"),
                                                         {0, 0, 0}, {1, 0, 0, 0});
        auto* boss = object->GetComponent<BossSniperBehavior>();
        boss->SetEnemyData(&data_, false);
        boss->SetPatrollingPoints(patrolPoints);
        boss->Initialise();
        return boss;
    }
    static BossSniperStateMachine& Machine(const BossSniperBehavior& boss) {
        return *boss.GetComponent<BossSniperStateMachine>();
    }
    static std::vector<bool> LasersShown(const BossSniperBehavior& boss) {
        std::vector<bool> shown;
        for (const BossSniperLaserLine& laser : boss.Lasers()) {
            shown.push_back(laser.IsActive());
        }
        return shown;
    }
    // Steps until the machine is in the state; false if it never gets there within ten seconds.
    bool StepUntil(const BossSniperBehavior& boss, BossSniperStates state, bool* laserSeen = nullptr) {
        // 500 frames of 0.02 s make the ten seconds. The state is read before each step, so a
        // machine that is already there returns true without moving the world.
        for (int frame = 0; frame < 500; ++frame) {
            if (Machine(boss).CurrentState() == state) {
                return true;
            }
            world.Step();
            for (bool shown : LasersShown(boss)) {
                // The flag is set here but not cleared, so a caller that uses it for a second wait
                // must reset it first.
                if (laserSeen && shown) {
                    *laserSeen = true;
                }
            }
        }
        return false;
    }
    static std::vector<BossSniperBulletBehavior*> Bullets() {
        return Engine::SceneManager::FindObjectsOfType<BossSniperBulletBehavior>();
    }

    EnemyData data_;
    StandInCharacter* character_ = nullptr;
};

void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Aimed straight at the wall in front, the laser comes straight back: its second segment is dropped.
TEST_F(BossSniperTest, LaserIntoAFacingWallShowsOneSegment) {
    BossSniperBehavior* boss = SpawnBoss();
    // The player at z = 5 is not in the laser's mask, so the ray runs on to the wall at 9.75 and
    // its end is pulled back to 9.55.
    boss->AimLaser();
    EXPECT_EQ(LasersShown(*boss), (std::vector<bool>{true, false, false, false}));
    ASSERT_EQ(boss->LaserHitPoints().size(), 1u);
    ExpectNear(boss->LaserHitPoints()[0], {0, 1.5f, 9.75f - 0.2f});
}

// Aimed across the room, the laser bounces from wall to wall on every segment; each bounce point is
// backed off 0.2 m from the wall along the ray that reached it.
TEST_F(BossSniperTest, LaserInAnAngledRoomBouncesOnEverySegment) {
    character_->transform()->SetPosition({3, 0, 0.9f});
    BossSniperBehavior* boss = SpawnBoss();
    boss->AimLaser();
    EXPECT_EQ(LasersShown(*boss), (std::vector<bool>{true, true, true, true}));
    const std::vector<Engine::Vector3>& points = boss->LaserHitPoints();
    ASSERT_EQ(points.size(), 4u);
    const Engine::Vector3 firstDirection = Engine::Vectors::Normalized({3, 0, 0.9f});
    // The direction (3, 0, 0.9) gains 0.3 in z for each unit of x, so the ray meets the wall x =
    // 9.75 at z = 2.925, before the 0.2 m is taken off.
    ExpectNear(points[0], Engine::Vector3(9.75f, 1.5f, 9.75f * 0.3f) - firstDirection * 0.2f);
    Engine::Vector3 from{0, 1.5f, 0};
    for (const Engine::Vector3& point : points) {
        // Undoes the pull-back along the segment's own direction. The result must lie on an inner
        // face, so the larger of |x| and |z| is 9.75 whichever wall was hit.
        const Engine::Vector3 onWall = point + Engine::Vectors::Normalized(point - from) * 0.2f;
        EXPECT_NEAR(std::max(std::abs(onWall.x), std::abs(onWall.z)), 9.75f, 1e-3f);
        EXPECT_NEAR(point.y, 1.5f, 1e-4f);
        from = point;
    }
}

TEST_F(BossSniperTest, LaserStopsAtThePlayer) {
    BossSniperBehavior* boss = SpawnBoss();
    boss->collisionLayer = kObstaclesAndPlayer;
    boss->AimLaser();
    EXPECT_EQ(LasersShown(*boss), (std::vector<bool>{true, false, false, false}));
    ASSERT_EQ(boss->LaserHitPoints().size(), 1u);
    // The capsule's straight side runs from 0.5 to 1.5 m, so at the laser's height it still has
    // its full 0.5 m radius and its near side is at z = 4.5.
    ExpectNear(boss->LaserHitPoints()[0], {0, 1.5f, 4.5f - 0.2f});
}

// Where the boss walks before each of three shots; it is carried to each point as if it had walked.
TEST_F(BossSniperTest, WalksToTheNextPatrolPointBeforeEachShot) {
    const Engine::Vector3 a{-5, 0, -5};
    const Engine::Vector3 b{5, 0, -5};
    struct Case {
        const char* name;
        std::vector<Engine::Vector3> points;
        std::vector<Engine::Vector3> visited;
        int warnings;
    };
    // With two points the walk begins at the second one, hence b, a, b. With none the boss keeps
    // its spawn point, and one warning covers all three shots instead of one per shot.
    const Case cases[] = {
        {"one point", {a}, {a, a, a}, 0},
        {"two points", {a, b}, {b, a, b}, 0},
        {"no points: stays put", {}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Log().Clear();
        BossSniperBehavior* boss = SpawnBoss(c.points);
        boss->yellowAimingDuration = boss->redAimingDuration = 0.05f;
        std::vector<Engine::Vector3> visited;
        for (int shot = 0; shot < 3; ++shot) {
            ASSERT_TRUE(StepUntil(*boss, BossSniperStates::ChangingPosition));
            visited.push_back(Machine(*boss).ChangePosState().NextPosition());
            boss->transform()->SetPosition(visited.back());
            ASSERT_TRUE(StepUntil(*boss, BossSniperStates::Shooting));
            // The test ends the shot itself, so that the next round can reach ChangingPosition.
            boss->OnAnimatorCallback(EnemyCallbackType::HitFinish);
        }
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(world.Log().Messages(Engine::LogType::Warning).size(),
                  static_cast<std::size_t>(c.warnings));
        Engine::Destroy(boss->gameObject());
        // A step lets the destroyed boss leave before the next case spawns one at the same place.
        world.Step();
    }
}

// A shot follows the laser of its own aim, even when the aim was too short to show it.
TEST_F(BossSniperTest, EachShotFollowsItsOwnAim) {
    BossSniperBehavior* boss = SpawnBoss();
    bool laserSeen = false;
    // The template's aim lasts 0.5 + 0.3 = 0.8 s, well past the first trace at 0.25 s, so the
    // laser has to show.
    ASSERT_TRUE(StepUntil(*boss, BossSniperStates::Shooting, &laserSeen));
    EXPECT_TRUE(laserSeen);
    boss->OnAnimatorCallback(EnemyCallbackType::Hit);
    ASSERT_EQ(Bullets().size(), 1u);
    ASSERT_EQ(Bullets()[0]->HitPoints().size(), 1u);
    ExpectNear(Bullets()[0]->HitPoints()[0], {0, 1.5f, 9.55f});
    // At 40 m/s the bullet could fly 20 m in this time, more than its 9.55 m path. That path runs
    // through the player at z = 5, who is hit on the way.
    world.StepSeconds(0.5);
    EXPECT_EQ(Health(*character_), 80.0f);

    // The next aim ends before its laser is first traced (0.25 s): the player has moved meanwhile.
    boss->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    // This aim lasts 0.05 + 0.05 = 0.1 s.
    boss->yellowAimingDuration = boss->redAimingDuration = 0.05f;
    character_->transform()->SetPosition({5, 0, 0});
    laserSeen = false;
    // The flag is not passed here, so only lasers shown from the start of the new aim are counted.
    ASSERT_TRUE(StepUntil(*boss, BossSniperStates::Aiming));
    ASSERT_TRUE(StepUntil(*boss, BossSniperStates::Shooting, &laserSeen));
    EXPECT_FALSE(laserSeen);
    boss->OnAnimatorCallback(EnemyCallbackType::Hit);
    ASSERT_EQ(Bullets().size(), 1u);
    ASSERT_EQ(Bullets()[0]->HitPoints().size(), 1u);
    // Points kept from the first aim would give (0, 1.5, 9.55) here, and the bullet would miss the
    // player, who now stands along x.
    ExpectNear(Bullets()[0]->HitPoints()[0], {9.55f, 1.5f, 0});
    EXPECT_EQ(LasersShown(*boss), (std::vector<bool>{false, false, false, false}));
    world.StepSeconds(1.0);
    EXPECT_EQ(Health(*character_), 60.0f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
