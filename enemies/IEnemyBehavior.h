#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/scene/Event.h"
#include "gameplay/level/DropData.h"

namespace Engine {
class Transform;
}

namespace Lumaris::Ironpact {

// How strong an enemy is; the special drops of a room go to the strongest.
enum class EnemyTier { Regular = 0, Elite = 1, Boss = 2 };
IRONPACT_ENUM(EnemyTier, Regular, Elite, Boss)

// An enemy as a room holds it. The enemy module implements it on the component of its templates.
class IEnemyBehavior {
public:
    virtual ~IEnemyBehavior() = default;

    // `enemyType` is the stored `EnemyType` value the room names.
    virtual void SetEnemyData(int enemyType, bool isElite) = 0;
    virtual void SetPatrollingPoints(const std::vector<Engine::Vector3>& points) = 0;
    virtual void Initialise() = 0;
    virtual void Unload() = 0;
    virtual void ResetDrop() = 0;
    virtual void AddDrop(const DropData& drop) = 0;
    virtual bool IsDead() const = 0;
    // Whether the room must still wait for this enemy before it opens its exits. An enemy that cannot
    // be hurt yet (a boss still hidden) is not dead, though IsDead answers true for it.
    virtual bool CountsAsAliveInRoom() const { return !IsDead(); }
    virtual EnemyTier Tier() const = 0;

    // What the player's character, its detector and its guns use of an enemy.
    virtual Engine::Transform* EnemyTransform() const = 0;
    // A hit by one of the player's projectiles; the projectile's position and direction push the body back.
    virtual void TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                            const Engine::Vector3& projectileDirection) = 0;
    virtual void Stun(float duration) = 0;
    // The size of the ring the character puts under its target.
    virtual float TargetRingSize() const = 0;

    // How the off-screen arrow marks this enemy: its tint and the icon sprite it carries (none if empty).
    virtual Engine::Color IconTint() const { return Engine::Color::white; }
    virtual std::string IconSprite() const { return {}; }

    // Raised by every enemy's death, with the dead enemy.
    static inline Engine::Event<IEnemyBehavior*> OnDiedEvent;
};

}  // namespace Lumaris::Ironpact
