/*
 * Counts each JumpEnding clip event and logs its name, through a handler bound in the constructor.
 */
#include "presentation/animation/testscene/ModelsEventRelay.h"

#include "engine/platform/Debug.h"

namespace Lumaris {

ModelsEventRelay::ModelsEventRelay() {
    BindEvent("JumpEnding", [this](const Engine::AnimationEvent& event) {
        ++jumpEndings;
        Engine::Debug::Log("Models: event " + event.functionName);
    });
}

}  // namespace Lumaris
