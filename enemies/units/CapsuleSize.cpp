/*
 * Copies one stored shape onto a capsule collider, overwriting its centre, radius and height
 * together.
 */
#include "enemies/units/CapsuleSize.h"

#include "engine/physics/CapsuleCollider.h"

namespace Lumaris::Ironpact {

void CapsuleSize::Apply(Engine::CapsuleCollider& capsuleCollider) const {
    capsuleCollider.SetCenter(center);
    capsuleCollider.SetRadius(radius);
    capsuleCollider.SetHeight(height);
}

}  // namespace Lumaris::Ironpact
