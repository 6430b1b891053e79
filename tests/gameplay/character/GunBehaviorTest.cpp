/*
 * Checks how a gun decides whether it may fire, when it fires, and how it is held and set up
 * again. The static helpers TestLineOfFire and ReloadFill are fed plain values, which lets their
 * limits be tested without an armed character. The remaining tests arm a character, take its
 * TestGun and step the world, then read the recorded shot times, the target ring's colour or the
 * hand targets. Line-of-fire tests need a world step after spawning colliders, so that physics
 * knows them before the ray is cast.
 */
#include <cmath>

#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "tests/gameplay/character/GunFixture.h"

namespace Lumaris::Ironpact {
namespace {

class GunBehaviorTest : public GunFixture {};

using LineOfFire = BaseGunBehavior::LineOfFire;

// The muzzle at chest height looks along the gun's forward; the enemy stands 6 m away at `degrees` off it.
struct AngleCase {
    // Both angles are in degrees; limit is the largest deviation from the gun's forward, itself
    // excluded.
    float limit;
    float degrees;
    LineOfFire expected;
};

TEST_F(GunBehaviorTest, TheAngleToTheGunsForwardMustBeStrictlyBelowTheLimit) {
    const Engine::Vector3 muzzle{0.0f, BaseGunBehavior::AIM_HEIGHT, 0.0f};
    const int layers = Engine::LayerMask::GetMask({"Obstacle", "Enemy"});
    const AngleCase cases[] = {
        {40.0f, 39.9f, LineOfFire::Reachable}, {40.0f, 40.1f, LineOfFire::OutOfAngle},
        {60.0f, 59.9f, LineOfFire::Reachable}, {60.0f, 60.1f, LineOfFire::OutOfAngle},
        {40.0f, 0.0f, LineOfFire::Reachable},  {60.0f, 45.0f, LineOfFire::Reachable},
    };
    ScriptedEnemy* enemy = SpawnEnemy({0.0f, 0.0f, 6.0f});
    world.Step();
    for (const AngleCase& angle : cases) {
        SCOPED_TRACE(testing::Message() << angle.degrees << " against " << angle.limit);
        // The gun's forward is turned and the enemy stays straight ahead, so the ray meets the
        // same collider in every case and the angle is all that changes.
        const Engine::Vector3 forward =
            Engine::Quaternions::AngleAxis(angle.degrees, Engine::Vectors::up) * Engine::Vectors::forward;
        Engine::Vector3 direction;
        EXPECT_EQ(BaseGunBehavior::TestLineOfFire(muzzle, forward, enemy->transform()->position(), layers,
                                                  angle.limit, direction),
                  angle.expected);
        // The direction is filled in with unit length for refused angles too, not just for a
        // reachable enemy.
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-5f);
    }
    // Exactly at the limit: refused.
    Engine::Vector3 direction;
    const Engine::Vector3 forward =
        Engine::Quaternions::AngleAxis(40.0f, Engine::Vectors::up) * Engine::Vectors::forward;
    // Measured with the same angle function instead of written as 40, because rounding in the
    // rotation could put the real angle a hair to either side and miss the equal case.
    const float exact = Engine::Vectors::Angle(Engine::Vectors::forward, forward);
    EXPECT_EQ(BaseGunBehavior::TestLineOfFire(muzzle, forward, enemy->transform()->position(), layers, exact,
                                              direction),
              LineOfFire::OutOfAngle);
}

TEST_F(GunBehaviorTest, AWallOrNothingInTheWayIsUnreachable) {
    const Engine::Vector3 muzzle{0.0f, BaseGunBehavior::AIM_HEIGHT, 0.0f};
    const int layers = Engine::LayerMask::GetMask({"Obstacle", "Enemy"});
    Engine::Vector3 direction;
    // No collider at all at the aim point.
    EXPECT_EQ(BaseGunBehavior::TestLineOfFire(muzzle, Engine::Vectors::forward, {0, 0, 6}, layers, 40.0f,
                                              direction),
              LineOfFire::Unreachable);
    ScriptedEnemy* enemy = SpawnEnemy({0.0f, 0.0f, 6.0f});
    // The wall stands at z = 3, halfway between the muzzle at z = 0 and the enemy at z = 6, and
    // both layers are in the mask, so the ray meets the wall first.
    Wall({0.0f, 1.0f, 3.0f}, {4.0f, 2.0f, 0.5f});
    world.Step();
    EXPECT_EQ(BaseGunBehavior::TestLineOfFire(muzzle, Engine::Vectors::forward,
                                              enemy->transform()->position(), layers, 40.0f, direction),
              LineOfFire::Unreachable);
    // The wall's layer left out of the mask: the ray passes to the enemy.
    EXPECT_EQ(
        BaseGunBehavior::TestLineOfFire(muzzle, Engine::Vectors::forward, enemy->transform()->position(),
                                        Engine::LayerMask::GetMask({"Enemy"}), 40.0f, direction),
        LineOfFire::Reachable);
}

TEST_F(GunBehaviorTest, TheRingShowsUnreachableBehindAWallAndTheTierOtherwise) {
    CharacterBehaviour* character = SpawnArmed();
    TestGun* gun = Gun(*character);
    ASSERT_NE(gun, nullptr);
    character->SpawnWeapon();
    ScriptedEnemy* hidden = SpawnEnemy({0.0f, 0.0f, 4.0f});
    Engine::BoxCollider* wall = Wall({0.0f, 1.0f, 2.0f}, {3.0f, 3.0f, 0.4f});
    StepSeconds(1.0);
    // A wall does not stop an enemy from being the closest one; it changes the ring's colour and
    // holds the fire.
    ASSERT_EQ(character->ClosestEnemyBehaviour(), hidden);
    EXPECT_EQ(character->TargetRingColor(), character->targetRingDisabledColor);
    EXPECT_TRUE(gun->shotTimes.empty());

    Engine::Destroy(wall->gameObject());
    StepSeconds(0.5);
    EXPECT_EQ(character->TargetRingColor(), character->targetRingActiveColor);
    EXPECT_FALSE(gun->shotTimes.empty());
    // The tier changes while the enemy is already targeted, so the ring must pick up the new
    // colour without a change of target.
    hidden->tier = EnemyTier::Elite;
    world.Step(2);
    EXPECT_EQ(character->TargetRingColor(), character->targetRingSpecialColor);
}

TEST_F(GunBehaviorTest, ShotsKeepTheCadenceAndNeverComeWhileMoving) {
    CharacterBehaviour* character = SpawnArmed();
    TestGun* gun = Gun(*character);
    character->SpawnWeapon();
    SpawnEnemy({0.0f, 0.0f, 4.0f});
    StepSeconds(2.0);
    ASSERT_GE(gun->shotTimes.size(), 5u);
    for (std::size_t i = 1; i < gun->shotTimes.size(); ++i) {
        // Shots can come only on frames, so a gap may run over the 0.2 s cadence by less than one
        // frame but never fall under it. The 1e-4 absorbs float error in the recorded times.
        const float gap = gun->shotTimes[i] - gun->shotTimes[i - 1];
        EXPECT_GE(gap, 0.2f - 1e-4f);
        EXPECT_LT(gap, 0.2f + kFrame + 1e-4f);
    }
    // Taken while standing. The count must not grow by even one, so the first step with input
    // already has to hold the fire.
    const std::size_t standing = gun->shotTimes.size();
    control.input = {1.0f, 0.0f, 0.0f};
    StepSeconds(1.0);
    EXPECT_EQ(gun->shotTimes.size(), standing);
}

TEST_F(GunBehaviorTest, ReloadFillRunsFromOneToZeroAndIsNeverNaN) {
    const struct {
        float now, last, next, fill;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},                             // no shot yet
        {5.0f, 5.0f, 5.0f, 0.0f},                             // no wait
        {5.0f, 5.0f, 5.4f, 1.0f},                             // just shot
        {5.1f, 5.0f, 5.4f, 0.75f}, {5.4f, 5.0f, 5.4f, 0.0f},  // ready
        {9.0f, 5.0f, 5.4f, 0.0f},                             // long ready
        {4.0f, 5.0f, 5.4f, 1.0f},                             // times from an earlier level
        {1.0f, 2.0f, 1.0f, 0.0f},                             // a wait that runs backwards
    };
    for (const auto& fill : cases) {
        const float value = BaseGunBehavior::ReloadFill(fill.now, fill.last, fill.next);
        // Checked on its own so that a NaN is named as such in the failure and not just as a wrong
        // value.
        EXPECT_FALSE(std::isnan(value));
        EXPECT_NEAR(value, fill.fill, 1e-5f) << fill.now << " " << fill.last << " " << fill.next;
    }
}

TEST_F(GunBehaviorTest, TheAttackButtonHoldsBackOnlyTheGunsThatObeyIt) {
    CharacterBehaviour* character = SpawnArmed();
    TestGun* gun = Gun(*character);
    const struct {
        bool obeys;
        bool pressed;
        bool allowed;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    // Allowed means that the gun does not obey the button or that the button is pressed; obeying
    // without a press is the one refusal.
    for (const auto& button : cases) {
        character->OnAttackButtonStatusChanged(button.pressed);
        EXPECT_EQ(gun->IsAttackButtonAllowing(button.obeys), button.allowed)
            << "obeys " << button.obeys << " pressed " << button.pressed;
    }
    // Without the button in the settings, attacking stays allowed from the start.
    EXPECT_TRUE(SpawnArmed()->IsAttackingAllowed());
}

TEST_F(GunBehaviorTest, HandsFollowTheHolderOfTheSelectedCharacter) {
    CharacterBehaviour* character = SpawnArmed();
    TestGun* gun = Gun(*character);
    character->SpawnWeapon();
    // The hand targets are moved as the world runs, so they can be compared with the grips only
    // after a step.
    world.Step();
    const GunHolder& holder = gun->gunHolder;
    // Addresses are compared: this character type must get the default holder itself, not an equal
    // copy.
    EXPECT_EQ(&holder.GetHolderData(CharacterType::Character_01), &holder.DefaultHolderData());
    // For this type the hands are swapped, the left one taking the default's right grip.
    EXPECT_EQ(holder.GetHolderData(CharacterType::Character_04).LeftHandHolder.Get(),
              holder.DefaultHolderData().RightHandHolder.Get());
    Engine::Transform* leftTarget = character->Graphics()->LeftHandRig()->target.Get();
    Engine::Transform* leftGrip = holder.DefaultHolderData().LeftHandHolder.Get();
    EXPECT_LT(Engine::Vectors::Distance(leftTarget->position(), leftGrip->position()), 1e-4f);
    EXPECT_LT(Engine::Quaternions::Angle(leftTarget->rotation(), leftGrip->rotation()), 0.1f);
}

TEST_F(GunBehaviorTest, TheSameWeaponTemplateKeepsTheGunAndOnlyReinitialisesIt) {
    CharacterBehaviour* character = SpawnArmed();
    TestGun* gun = Gun(*character);
    // Passing the same weapon again must keep the existing instance, so the pointer taken earlier
    // stays valid. The gun is still unloaded once and its damage and range are applied again, with
    // the detector and the aim ring both at radius 6.
    character->SetGun(&weapon, false, false, false);
    EXPECT_EQ(character->Weapon(), gun);
    EXPECT_EQ(gun->unloads, 1);
    EXPECT_EQ(gun->Damage().firstValue, 10);
    EXPECT_EQ(character->EnemyDetector()->DetectorRadius(), 6.0f);
    EXPECT_EQ(character->aimRingBehavior->Radius(), 6.0f);
    // Reloading the character is passed on to its gun, counted separately from the unload above.
    character->Reload(true);
    EXPECT_EQ(gun->reloads, 1);
}

}  // namespace
}  // namespace Lumaris::Ironpact
