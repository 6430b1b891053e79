#pragma once

namespace Lumaris {

// The pass that advances a tween case; also the index of the holder that runs it.
enum class UpdateMethod {
    PerFrame = 0,
    PhysicsStep = 1,
    LateFrame = 2,
};

}  // namespace Lumaris
