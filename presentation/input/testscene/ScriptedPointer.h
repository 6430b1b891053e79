#pragma once

#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Presses the pointer (the mouse as a touch) at one point, drags it to another over some frames and keeps
// holding it, through the virtual pointer, as a player would.
class ScriptedPointer : public Engine::Behaviour {
public:
    int pressFrame = 10;
    int moveFrames = 10;
    Engine::Vector2 from{0.0f};
    Engine::Vector2 to{0.0f};

    void Update() override;

private:
    int frames = 0;
};

}  // namespace Lumaris
