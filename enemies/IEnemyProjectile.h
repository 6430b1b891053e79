#pragma once

namespace Lumaris::Ironpact {

// What an enemy's gun sets on a bullet it has just made.
class IEnemyProjectile {
public:
    virtual ~IEnemyProjectile() = default;
    virtual void Initialise(float damage, float speed, float selfDestroyDistance) = 0;
};

}  // namespace Lumaris::Ironpact
