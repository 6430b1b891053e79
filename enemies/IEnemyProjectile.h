#pragma once

#include "engine/math/Types.h"

namespace Lumaris::Ironpact {

// What an enemy's gun sets on a bullet it has just made.
class IEnemyProjectile {
public:
    virtual ~IEnemyProjectile() = default;
    virtual void Initialise(float damage, float speed, float selfDestroyDistance) = 0;
};

// What a grenade thrower sets on a grenade it has just made.
class IEnemyGrenade {
public:
    virtual ~IEnemyGrenade() = default;
    virtual void Throw(const Engine::Vector3& from, const Engine::Vector3& to, float damage) = 0;
};

}  // namespace Lumaris::Ironpact
