#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::LevelSystem {

// A scenery piece placed in a room: the `LevelItem` of the world with this hash.
class ItemEntityData {
public:
    int Hash = 0;
    Engine::Vector3 Position{0.0f};
    Engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 Scale{1.0f};

    ItemEntityData() = default;
    ItemEntityData(int hash, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                   const Engine::Vector3& scale)
        : Hash(hash), Position(position), Rotation(rotation), Scale(scale) {}
};
IRONPACT_REFLECT(ItemEntityData, Hash, Position, Rotation, Scale)

}  // namespace Lumaris::LevelSystem
