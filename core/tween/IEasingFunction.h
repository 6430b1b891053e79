#pragma once

namespace Lumaris {

// Maps a tween's linear progress (0 at the start, 1 at the end) to the eased progress.
class IEasingFunction {
public:
    virtual ~IEasingFunction() = default;
    virtual float Interpolate(float p) const = 0;
};

}  // namespace Lumaris
