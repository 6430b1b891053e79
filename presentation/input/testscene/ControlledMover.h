#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Walks its object by the current control's movement input, facing where it goes, and reports where it
// is (in the world and in the main camera's view) and the control kind every `reportInterval` frames.
class ControlledMover : public Engine::Behaviour {
public:
    float speed = 6.0f;
    int reportInterval = 30;

    void Update() override;

private:
    void Report() const;

    int frames = 0;
};

}  // namespace Lumaris
