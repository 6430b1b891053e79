#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Spins its object about its own up axis.
class AutoRotate : public Engine::Behaviour {
public:
    float rotationSpeed = 30.0f;  // degrees per second

    void Update() override;
};

IRONPACT_REFLECT(AutoRotate, rotationSpeed)

}  // namespace Lumaris
