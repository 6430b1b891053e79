/*
 * Describes one enemy of a room as plain data: its kind as a number, its transform, its elite flag
 * and its path points.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::LevelSystem {

// An enemy placed in a room. `EnemyType` is the stored `EnemyType` value of the enemy kind.
class EnemyEntityData {
public:
    // Kept as a bare number, which the level controller passes to the enemy source to get a
    // template.
    int EnemyType = 0;
    Engine::Vector3 Position{0.0f};
    Engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 Scale{1.0f};
    bool IsElite = false;
    std::vector<Engine::Vector3> PathPoints;

    EnemyEntityData() = default;
    // The path is taken by value and moved into place, so a caller that gives up its list pays for
    // no copy.
    EnemyEntityData(int enemyType, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                    const Engine::Vector3& scale, bool isElite, std::vector<Engine::Vector3> pathPoints)
        : EnemyType(enemyType),
          Position(position),
          Rotation(rotation),
          Scale(scale),
          IsElite(isElite),
          PathPoints(std::move(pathPoints)) {}
};
IRONPACT_REFLECT(EnemyEntityData, EnemyType, Position, Rotation, Scale, IsElite, PathPoints)

}  // namespace Lumaris::LevelSystem
