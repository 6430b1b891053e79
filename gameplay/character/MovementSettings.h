#pragma once

#include "core/utils/DuoFloat.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// How a character moves: one record for running free, one for running while it has a target.
class MovementSettings {
public:
    float RotationSpeed = 10.0f;  // turn rate factor per second
    float MoveSpeed = 5.0f;       // top speed, world units per second
    float Acceleration = 30.0f;   // speed change per second
    DuoFloat AnimationMultiplier = DuoFloat::One();
};
IRONPACT_REFLECT(MovementSettings, RotationSpeed, MoveSpeed, Acceleration, AnimationMultiplier)

}  // namespace Lumaris::Ironpact
