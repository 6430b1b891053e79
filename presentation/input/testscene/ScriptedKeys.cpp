/*
 * Counts its own updates from 1 and sends every listed key down at pressFrame and up at
 * releaseFrame.
 */
#include "presentation/input/testscene/ScriptedKeys.h"

#include "engine/input/VirtualInput.h"

namespace Lumaris {

void ScriptedKeys::Update() {
    ++frames;
    for (Engine::KeyCode key : keys) {
        if (frames == pressFrame) {
            Engine::VirtualInput::KeyDown(key);
        } else if (frames == releaseFrame) {
            Engine::VirtualInput::KeyUp(key);
        }
    }
}

}  // namespace Lumaris
