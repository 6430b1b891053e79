/*
 * Looks up the layer indices by name once and shares the result with every caller.
 */
#include "core/physics/PhysicsHelper.h"

#include "engine/physics/LayerMask.h"

namespace Lumaris {

const PhysicsHelper::Layers& PhysicsHelper::Get() {
    using Engine::LayerMask;
    // Filled on the first call, so the layer names must be defined by then. Values are matched by
    // position to the fields of Layers.
    static const Layers layers{
        LayerMask::NameToLayer("Interactable"), LayerMask::NameToLayer("Ground"),
        LayerMask::NameToLayer("Obstacle"),     LayerMask::NameToLayer("Default"),
        LayerMask::NameToLayer("SpawnObject"),  LayerMask::NameToLayer("Enemy"),
        LayerMask::NameToLayer("Player"),
    };
    return layers;
}

}  // namespace Lumaris
