#pragma once

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Holds keys down from one frame to another through the virtual keyboard, as a player would.
class ScriptedKeys : public Engine::Behaviour {
public:
    std::vector<Engine::KeyCode> keys;
    int pressFrame = 10;
    int releaseFrame = 100;

    void Update() override;

private:
    int frames = 0;
};

}  // namespace Lumaris
