/*
 * Stores one chest slot of a room: whether it is filled, which chest type it holds and where the
 * chest stands.
 */
#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/level/LevelChestType.h"

namespace Lumaris::LevelSystem {

// A chest placed in a room; one without `IsInited` is not placed.
class ChestEntityData {
public:
    // False by default, so a default-made entry puts no chest into the room: the level controller
    // skips it.
    bool IsInited = false;
    LevelChestType ChestType = LevelChestType::Standart;
    Engine::Vector3 Position{0.0f};
    Engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // One rather than zero, so an entry without a scale of its own does not shrink to nothing.
    Engine::Vector3 Scale{1.0f};

    ChestEntityData() = default;
    ChestEntityData(LevelChestType chestType, const Engine::Vector3& position,
                    const Engine::Quaternion& rotation, const Engine::Vector3& scale, bool isInited)
        : IsInited(isInited), ChestType(chestType), Position(position), Rotation(rotation), Scale(scale) {}
};
IRONPACT_REFLECT(ChestEntityData, IsInited, ChestType, Position, Rotation, Scale)

}  // namespace Lumaris::LevelSystem
