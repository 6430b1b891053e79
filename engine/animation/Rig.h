#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// A group of rig constraints (the ones below it) whose weight scales all of theirs: fading it fades
// the hands onto or off the gun at once.
class Rig : public Behaviour {
public:
    float weight = 1.0f;
};

}  // namespace Engine
