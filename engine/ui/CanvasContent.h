#pragma once

#include <cstdint>

namespace Engine {

// Counts the changes that a canvas update (layout and collect) depends on beyond rect values and poses:
// graphics dirtied, recoloured, enabled, disabled or destroyed, group alphas, masks switched. A canvas
// already updated in a frame is not updated again before drawing while nothing counted here, no rect
// value and no pose changed; what only public fields change (layout spacing, say) is drawn a frame later.
class CanvasContent {
public:
    static void Changed() { ++version_; }
    static std::uint64_t version() { return version_; }

private:
    static inline std::uint64_t version_ = 0;
};

}  // namespace Engine
