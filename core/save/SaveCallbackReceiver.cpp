/*
 * Turns a timer, focus loss and quitting into unforced saves, which write nothing unless a save
 * was marked as required.
 */
#include "core/save/SaveCallbackReceiver.h"

#include "core/save/SaveController.h"

namespace Lumaris {

void SaveCallbackReceiver::StartAutoSave(float delay) {
    // Ends the earlier loop first; otherwise a second call would leave two loops saving side by
    // side.
    StopAllCoroutines();
    StartCoroutine(AutoSave(delay));
}

Engine::Routine SaveCallbackReceiver::AutoSave(float delay) {
    for (;;) {
        co_await Engine::WaitForSeconds{delay};
        SaveController::Save(false, true);
    }
}

void SaveCallbackReceiver::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SaveController::Save(false, true);
    }
}

void SaveCallbackReceiver::OnApplicationQuit() {
    SaveController::Save(false, true);
    SaveController::WaitForPendingWrites();
}

}  // namespace Lumaris
