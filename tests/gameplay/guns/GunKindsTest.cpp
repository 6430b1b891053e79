#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "gameplay/guns/GunFixture.h"
#include "gameplay/guns/LavaGunBehavior.h"
#include "gameplay/guns/MiniGunBehavior.h"
#include "gameplay/guns/RifleGunBehavior.h"
#include "gameplay/guns/ShotgunBehavior.h"
#include "gameplay/guns/TeslaGunBehavior.h"
#include "gameplay/projectiles/MinigunBulletBehavior.h"
#include "gameplay/projectiles/ShotgunBulletBehavior.h"
#include "gameplay/projectiles/TeslaBulletBehavior.h"

namespace Lumaris::Ironpact {
namespace {

using Engine::Vector3;

// The heading of a direction about the vertical, in degrees.
float Yaw(const Vector3& direction) {
    // Takes x before z, so +Z is 0 and +X is 90; (1, 0, 1) gives 45. Height is ignored.
    return std::atan2(direction.x, direction.z) * Engine::Mathf::Rad2Deg;
}

// Adds a standard target and a bounded wait for a shot; a false result from the wait also serves
// to show that a gun holds its fire.
class GunKindsTest : public GunFixture {
protected:
    // A target straight ahead of the character, inside every weapon's range.
    StandInEnemy* TargetAhead(float hp = 1e6f) { return Enemy({0.0f, 0.0f, 4.5f}, hp); }
    // Steps until the gun has shot (its shot time moved, or for the tesla gun, which times its shots by
    // its charge, a new projectile flies), at most `seconds`.
    bool StepUntilShot(BaseGunBehavior* gun, float seconds) {
        // Both values are taken before the first step, so projectiles already in the air aren't
        // mistaken for a new shot.
        const float before = gun->LastShootTime();
        const std::size_t flying = Flying().size();
        // Counts steps of 0.02 seconds: 1 second is 50 steps, 1.6 seconds 80.
        for (int step = 0; step < static_cast<int>(seconds / 0.02f); ++step) {
            world_.Step();
            if (gun->LastShootTime() != before || Flying().size() > flying) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GunKindsTest, EveryGunCycledTwiceFiresAndNoPoolIsRefused) {
    CharacterBehaviour* character = SpawnCharacter();
    const WeaponType kinds[] = {WeaponType::MyPistol,     WeaponType::AK47,    WeaponType::M4Gun,
                                WeaponType::MyMiniGun,    WeaponType::Minigun, WeaponType::Shotgun,
                                WeaponType::LavaLauncher, WeaponType::TeslaGun};
    // The second cycle matters most: each gun then returns after the others have been used, and
    // has to set up its pools again without a refusal.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (WeaponType kind : kinds) {
            SCOPED_TRACE(std::to_string(cycle) + " " + std::to_string(static_cast<int>(kind)));
            BaseGunBehavior* gun = Arm(character, kind);
            ASSERT_NE(gun, nullptr);
            StandInEnemy* target = TargetAhead();
            EXPECT_TRUE(StepUntilShot(gun, 2.0f)) << "no shot";
            // Gives the projectile time to cover the 4.5 units to the target before the damage is
            // read.
            world_.StepSeconds(1.0);
            EXPECT_GT(Lost(*target), 0.0f) << "no projectile reached the target";
            // The old target must be gone before the next gun is armed, or that gun could fire at
            // it and leave the new one unhurt.
            target->Die();
            world_.Step();
        }
    }
    EXPECT_EQ(PoolErrors(), 0);
}

TEST_F(GunKindsTest, AMinigunWithThreeStreamsAndTwoRoundsFiresSixTurnedByTheirDegrees) {
    // Stage returns a reference to the upgrade's own stage, so this changes what the gun will
    // read. Equal bounds leave the number of rounds no room to vary.
    Stage(WeaponType::Minigun).bulletsPerShot = DuoInt(2, 2);
    CharacterBehaviour* character = SpawnCharacter();
    auto* gun = dynamic_cast<MiniGunBehavior*>(Arm(character, WeaponType::Minigun));
    ASSERT_EQ(gun->bulletStreamAngles.size(), 3u);
    TargetAhead();
    ASSERT_TRUE(StepUntilShot(gun, 1.0f));
    const auto bullets = Flying<MinigunBulletBehavior>();
    ASSERT_EQ(bullets.size(), 6u);
    // A multiset, because the order of the bullets doesn't matter but their number does: both
    // rounds of a stream share one angle.
    std::multiset<int> turns;
    // Turns are measured from the second bullet found, so the comparison holds only if that bullet
    // belongs to the stream at angle 0.
    const float middle = Yaw(bullets[1]->transform()->forward());
    for (auto* bullet : bullets) {
        turns.insert(static_cast<int>(std::lround(Yaw(bullet->transform()->forward()) - middle)));
    }
    std::multiset<int> expected;
    for (float angle : gun->bulletStreamAngles) {
        expected.insert(static_cast<int>(std::lround(angle)));
        expected.insert(static_cast<int>(std::lround(angle)));
    }
    EXPECT_EQ(turns, expected);
}

TEST_F(GunKindsTest, TheFirstPelletFliesAtTheAimPointTheOthersFanWithinTheSpread) {
    // Seven pellets leave six to fan out around the first, which is checked separately.
    Stage(WeaponType::Shotgun).bulletsPerShot = DuoInt(7, 7);
    CharacterBehaviour* character = SpawnCharacter();
    auto* gun = dynamic_cast<ShotgunBehavior*>(Arm(character, WeaponType::Shotgun));
    StandInEnemy* target = TargetAhead();
    ASSERT_TRUE(StepUntilShot(gun, 1.0f));
    const auto pellets = Flying<ShotgunBulletBehavior>();
    ASSERT_EQ(pellets.size(), 7u);
    // The gun aims at a point AIM_HEIGHT above the target's position, not at its feet, so the
    // expected line runs from the muzzle to there.
    const Vector3 aim = target->transform()->position() + Vector3{0.0f, BaseGunBehavior::AIM_HEIGHT, 0.0f};
    const Vector3 toAim = Engine::Vectors::Normalized(aim - gun->shootPoint->position());
    EXPECT_LT(Engine::Vectors::Angle(pellets[0]->transform()->forward(), toAim), 0.5f);
    float widest = 0.0f;
    for (std::size_t i = 1; i < pellets.size(); ++i) {
        const float turn = std::abs(Yaw(pellets[i]->transform()->forward()) - Yaw(toAim));
        // The spread is the full width of the fan, so a pellet may turn by half of it to either
        // side; a spread of 10 allows 5, plus 0.01 for rounding. The target is straight ahead, so
        // the headings stay far from the jump at 180 degrees.
        EXPECT_LE(turn, gun->BulletSpreadAngle() * 0.5f + 0.01f);
        widest = std::max(widest, turn);
    }
    // Without this, pellets that all fly straight would pass the upper bound above.
    EXPECT_GT(widest, 1.0f) << "the pellets fan out";
}

TEST_F(GunKindsTest, WithTheAttackButtonReleasedOnlyTheRiflesFire) {
    CharacterBehaviour* character = SpawnCharacter();
    // Released once before any gun is given, so the state has to hold for the guns armed later.
    character->OnAttackButtonStatusChanged(false);
    TargetAhead();
    struct Case {
        WeaponType kind;
        bool fires;
    };
    // The pistol counts with the rifles here: both fire with the button released. The tesla gun
    // stands last because the check after the loop uses the gun still held.
    for (const Case& c : {Case{WeaponType::AK47, true}, Case{WeaponType::MyPistol, true},
                          Case{WeaponType::Shotgun, false}, Case{WeaponType::Minigun, false},
                          Case{WeaponType::LavaLauncher, false}, Case{WeaponType::TeslaGun, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The wait of 1.6 seconds outlasts the tesla gun's charge, so its silence comes from the
        // button and not from charging.
        EXPECT_EQ(StepUntilShot(Arm(character, c.kind), 1.6f), c.fires);
    }
    character->OnAttackButtonStatusChanged(true);
    EXPECT_TRUE(StepUntilShot(character->Weapon(), 1.6f)) << "held, the tesla gun fires";
}

TEST_F(GunKindsTest, TeslaChargeFillRunsFromOneToZeroAndIsZeroWithoutChargeTime) {
    struct Row {
        float now, start, full, fill;
    };
    // The fill is the share of the charge still to come: a quarter of the way gives 0.75. Past the
    // end it stays at 0 instead of going negative, and equal start and full times give 0 where a
    // plain division would be 0 / 0.
    for (const Row& row :
         {Row{0.0f, 0.0f, 1.0f, 1.0f}, Row{0.25f, 0.0f, 1.0f, 0.75f}, Row{1.0f, 0.0f, 1.0f, 0.0f},
          Row{1.5f, 0.0f, 1.0f, 0.0f}, Row{3.0f, 3.0f, 3.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(TeslaGunBehavior::ChargeFill(row.now, row.start, row.full), row.fill);
    }
}

TEST_F(GunKindsTest, ATeslaChargeWaitsChargedBehindAWallAndIsLostWithTheTarget) {
    CharacterBehaviour* character = SpawnCharacter();
    auto* gun = dynamic_cast<TeslaGunBehavior*>(Arm(character, WeaponType::TeslaGun));
    StandInEnemy* target = TargetAhead();
    // Stands at z 2.5, between the character at the origin and the target at 4.5.
    Engine::GameObject* wall = Wall({0.0f, 1.5f, 2.5f});
    struct Row {
        float at;  // seconds since the target was found
        bool charging;
        bool charged;
    };
    float elapsed = 0.0f;
    // The times count from the start, so each round steps just the difference: 0.5, 0.7, then 1.3
    // seconds. Between 0.5 and 1.2 the charge fills; at 2.5 it must still be held, with the ring
    // in its disabled colour.
    for (const Row& row : {Row{0.5f, true, false}, Row{1.2f, true, true}, Row{2.5f, true, true}}) {
        world_.StepSeconds(row.at - elapsed);
        elapsed = row.at;
        SCOPED_TRACE(row.at);
        EXPECT_EQ(gun->IsCharging(), row.charging);
        EXPECT_EQ(gun->IsCharged(), row.charged);
        EXPECT_TRUE(Flying<TeslaBulletBehavior>().empty());
        EXPECT_EQ(character->TargetRingColor(), character->targetRingDisabledColor);
    }
    Engine::Destroy(wall);
    world_.Step(3);
    EXPECT_EQ(Flying<TeslaBulletBehavior>().size(), 1u) << "fires once the line is clear";
    EXPECT_FALSE(gun->IsCharged());

    // Half a second after the shot a new charge is under way but not full, so the target dies in
    // mid-charge.
    world_.StepSeconds(0.5);
    EXPECT_TRUE(gun->IsCharging());
    target->Die();
    world_.Step(2);
    EXPECT_FALSE(gun->IsCharging()) << "the charge goes with the target";
}

TEST_F(GunKindsTest, TheLavaGunAimsByTheRangeOfTheStageItWasGiven) {
    CharacterBehaviour* character = SpawnCharacter();
    // The pistol goes first so that a range left over from the previous weapon would show. The
    // last check makes sure that the two ranges differ, without which the first would prove
    // little.
    Arm(character, WeaponType::MyPistol);
    auto* lava = dynamic_cast<LavaGunBehavior*>(Arm(character, WeaponType::LavaLauncher));
    EXPECT_FLOAT_EQ(lava->ShootingRadius(), Stage(WeaponType::LavaLauncher).RangeRadius());
    EXPECT_NE(lava->ShootingRadius(), Stage(WeaponType::MyPistol).RangeRadius());
}

TEST_F(GunKindsTest, ARifleGivenItsGunAgainRegistersItsPoolAfreshAndFires) {
    CharacterBehaviour* character = SpawnCharacter();
    Arm(character, WeaponType::AK47);
    // The second gun replaces the first, so the pointer from this call is the one to use.
    BaseGunBehavior* gun = Arm(character, WeaponType::AK47);
    TargetAhead();
    EXPECT_TRUE(StepUntilShot(gun, 1.0f));
    EXPECT_EQ(PoolErrors(), 0);
}

TEST_F(GunKindsTest, NothingFiresWhileTheTargetIsBeyondTheAngleLimit) {
    CharacterBehaviour* character = SpawnCharacter();
    BaseGunBehavior* gun = Arm(character, WeaponType::AK47);
    // The character turns toward its target; held still it cannot, so the side target stays off angle.
    character->transform()->SetRotation(Engine::kIdentityRotation);
    // About 83 degrees off the character's forward direction: atan2(4, 0.5).
    Enemy({4.0f, 0.0f, 0.5f});
    // The detector needs a step to find the enemy while the character is still enabled. The
    // assertion after it rules out a silent gun that merely had no target.
    world_.Step();
    ASSERT_NE(character->ClosestEnemyBehaviour(), nullptr);
    character->SetEnabled(false);
    for (int step = 0; step < 25; ++step) {
        // With the character disabled, the test drives the gun itself, for 25 steps or half a
        // second.
        gun->GunUpdate();
        world_.Step();
    }
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace Lumaris::Ironpact
