/*
 * Pairs a template reference with a transform; both a room's own objects and those of its world
 * are described this way.
 */
#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::LevelSystem {

// An object made anew (not pooled) in a room.
class CustomObjectData {
public:
    Engine::RecordRef<Engine::ObjectTemplate> PrefabRef;
    Engine::Vector3 Position{0.0f};
    Engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 Scale{1.0f};

    CustomObjectData() = default;
    // The reference is taken by value and then moved, so a caller can hand its own over instead of
    // copying it.
    CustomObjectData(Engine::RecordRef<Engine::ObjectTemplate> prefabRef, const Engine::Vector3& position,
                     const Engine::Quaternion& rotation, const Engine::Vector3& scale)
        : PrefabRef(std::move(prefabRef)), Position(position), Rotation(rotation), Scale(scale) {}
};
IRONPACT_REFLECT(CustomObjectData, PrefabRef, Position, Rotation, Scale)

}  // namespace Lumaris::LevelSystem
