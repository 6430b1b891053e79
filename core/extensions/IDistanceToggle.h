#pragma once

#include "engine/math/Types.h"

namespace Lumaris {

// Something that shows itself while the player is near a point (the navigation arrows).
class IDistanceToggle {
public:
    virtual ~IDistanceToggle() = default;

    virtual bool IsShowing() const = 0;
    virtual bool IsVisible() const = 0;
    virtual float ShowingDistance() const = 0;
    virtual Engine::Vector3 DistancePointPosition() const = 0;
    virtual void PlayerEnteredZone() = 0;
    virtual void PlayerLeavedZone() = 0;
};

}  // namespace Lumaris
