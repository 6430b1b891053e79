#pragma once

#include <vector>

#include "engine/math/Types.h"
#include "gameplay/level/DropData.h"

namespace Lumaris::Ironpact {

// How strong an enemy is; the special drops of a room go to the strongest.
enum class EnemyTier { Regular = 0, Elite = 1, Boss = 2 };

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
    virtual EnemyTier Tier() const = 0;
};

}  // namespace Lumaris::Ironpact
