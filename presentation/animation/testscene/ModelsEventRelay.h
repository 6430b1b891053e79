#pragma once

#include "engine/animation/AnimationEventReceiver.h"

namespace Lumaris {

// Takes the humanoid's clip events in the models test scene and writes each to the log.
class ModelsEventRelay : public Engine::AnimationEventReceiver {
public:
    ModelsEventRelay();

    int jumpEndings = 0;
};

}  // namespace Lumaris
