#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Engine {
class CapsuleCollider;
}

namespace Lumaris::Ironpact {

// A capsule's placement and size, kept as data so one body shape can be put on any capsule collider.
struct CapsuleSize {
    Engine::Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;

    void Apply(Engine::CapsuleCollider& capsuleCollider) const;
};
IRONPACT_REFLECT(CapsuleSize, center, radius, height)

}  // namespace Lumaris::Ironpact
