#pragma once

#include <cstdint>
#include <string>

#include "core/tween/TweenHandle.h"
#include "core/utils/DuoInt.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gameplay/guns/GunHolder.h"

namespace Lumaris::Ironpact {

class BaseCharacterGraphics;
class CharacterBehaviour;
class IEnemyBehavior;
class WeaponData;

// What every gun kind shares: the hands on the gun, the line of fire to the character's target, the
// shot cadence and the damage of one projectile. The character calls GunUpdate on every physics step;
// each kind aims and fires there.
class BaseGunBehavior : public Engine::Behaviour {
public:
    static const std::int32_t PARTICLE_UPGRADE;
    // The line of fire aims at the chest, not the feet.
    static constexpr float AIM_HEIGHT = 1.2f;
    static constexpr float LINE_OF_FIRE_DISTANCE = 300.0f;

    // What the line of fire found this step.
    enum class LineOfFire {
        Reachable,    // the ray meets the target's layer and the gun points at it: fire
        Unreachable,  // something else is in the way: the ring says so, no shot
        OutOfAngle,   // the gun does not point at it yet: nothing changes, no shot
    };

    // The character's shot clip for this gun (a clip of the character's model).
    std::string characterShootAnimation;
    GunHolder gunHolder;
    Engine::Ref<Engine::Transform> shootPoint;
    Engine::Vector3 upgradeParticleOffset{0.0f};
    float upgradeParticleSize = 1.0f;

    virtual void Initialise(CharacterBehaviour* owner, WeaponData* weaponData);
    virtual void OnLevelLoaded();
    virtual void GunUpdate() {}
    // Gives every projectile back to the pool.
    virtual void Reload() = 0;
    // Runs before the gun is replaced or initialised again: the pool goes.
    virtual void OnGunUnloaded() = 0;
    // Parents the gun to its holder point on the graphics.
    virtual void PlaceGun(BaseCharacterGraphics& characterGraphics) = 0;
    // Reads the damage range of the weapon's current stage.
    virtual void RecalculateDamage() = 0;
    virtual void PlayBounceAnimation();

    // Takes the graphics' hand targets, puts this gun's shot clip on it and picks the hand points of the
    // selected character.
    void InitialiseCharacter(BaseCharacterGraphics& characterGraphics);
    // Moves the hand targets onto the hand points.
    void UpdateHandRig();
    void PlayUpgradeParticle();
    const std::string& GetShootAnimationClip() const { return characterShootAnimation; }

    const DuoInt& Damage() const { return damage; }
    void SetDamage(const DuoInt& value) { damage = value; }
    void SetDamage(int min, int max) { damage = DuoInt(min, max); }
    const GunHolder::HolderData* ActiveHolderData() const { return activeHolderData; }
    CharacterBehaviour* Character() const { return characterBehaviour.Get(); }
    WeaponData* Data() const { return data; }
    float NextShootTime() const { return nextShootTime; }
    float LastShootTime() const { return lastShootTime; }

    // The pure test: the direction is the unit vector from the muzzle to the aim point (zero when they
    // meet). The angle to the gun's forward must be strictly below the limit.
    static LineOfFire TestLineOfFire(const Engine::Vector3& muzzle, const Engine::Vector3& gunForward,
                                     const Engine::Vector3& targetPosition, int targetLayers,
                                     float angleLimit, Engine::Vector3& direction);
    // The test against the character's target from this gun's muzzle, with the ring colour it gives.
    LineOfFire CheckLineOfFire(const IEnemyBehavior& target, int targetLayers, float angleLimit,
                               Engine::Vector3& direction);

    // Shot cadence, in time since the level was loaded.
    static float Now();
    bool IsShootTimeReached() const { return Now() >= nextShootTime; }
    // Starts the wait for the next shot.
    void MarkShot(float attackDelay);
    // 1 right after a shot down to 0 when the next one is allowed; 0 when the two times are equal
    // (no shot yet, no wait); never NaN.
    static float ReloadFill(float now, float lastShot, float nextShot);
    float ReloadFill() const { return ReloadFill(Now(), lastShootTime, nextShootTime); }
    // Whether this kind may fire now as far as the attack button goes.
    bool IsAttackButtonAllowing(bool obeysAttackButton) const;

    // One projectile's damage: a whole number of the stage's range times the character's multiplier.
    float RollBulletDamage() const;

    void OnDestroy() override;

protected:
    Engine::Ref<CharacterBehaviour> characterBehaviour;
    WeaponData* data = nullptr;
    DuoInt damage;
    Engine::Ref<Engine::Transform> leftHandRigController;
    Engine::Ref<Engine::Transform> rightHandRigController;
    Engine::Vector3 leftHandExtraRotation{0.0f};
    Engine::Vector3 rightHandExtraRotation{0.0f};
    const GunHolder::HolderData* activeHolderData = nullptr;
    float nextShootTime = 0.0f;
    float lastShootTime = 0.0f;
    TweenCaseHandle bounceTweenCase;
};
IRONPACT_REFLECT(BaseGunBehavior, characterShootAnimation, gunHolder, shootPoint, upgradeParticleOffset,
                 upgradeParticleSize)

}  // namespace Lumaris::Ironpact
