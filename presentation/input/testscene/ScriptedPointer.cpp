/*
 * Counts its updates and plays one press and drag through the virtual pointer.
 */
#include "presentation/input/testscene/ScriptedPointer.h"

#include "engine/input/VirtualInput.h"

namespace Lumaris {

void ScriptedPointer::Update() {
    ++frames;
    const int step = frames - pressFrame;
    if (step == 0) {
        Engine::VirtualInput::PointerMove(from);
        Engine::VirtualInput::PointerDown(from);
    } else if (step > 0 && step <= moveFrames) {
        // Step 1 of 10 covers a tenth of the way; step 10 lands exactly on the end point.
        const float t = static_cast<float>(step) / static_cast<float>(moveFrames);
        Engine::VirtualInput::PointerMove(from + (to - from) * t);
    }
}

}  // namespace Lumaris
