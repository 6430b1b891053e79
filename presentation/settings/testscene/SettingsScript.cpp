/*
 * Plays a fixed run of taps by counting its own updates and feeding VirtualInput: press on frames
 * 10 and 50, release on 11 and 51, volumes logged on 70.
 */
#include "presentation/settings/testscene/SettingsScript.h"

#include "engine/input/VirtualInput.h"
#include "engine/platform/Debug.h"
#include "engine/ui/RectTransformUtility.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris {

void SettingsScript::Tap(const Engine::RectTransform* target, int frame) {
    if (!target || (frames != frame && frames != frame + 1)) {
        return;
    }
    // Measured on both frames, so the release follows a target that has moved since the press.
    const Engine::Vector2 point = Engine::RectTransformUtility::ScreenRect(*target, nullptr).center();
    if (frames == frame) {
        Engine::VirtualInput::PointerMove(point);
        Engine::VirtualInput::PointerDown(point);
    } else {
        Engine::VirtualInput::PointerUp(point);
    }
}

void SettingsScript::Update() {
    // Counted before the taps, so the first update is frame 1.
    ++frames;
    Tap(openButton.Get(), OPEN_FRAME);
    Tap(soundToggle.Get(), TOGGLE_FRAME);
    if (frames == REPORT_FRAME) {
        Engine::Debug::Log(Engine::Format("[SettingsTestScene] music={0} sound={1}",
                                          AudioController::GetVolume(AudioType::Music),
                                          AudioController::GetVolume(AudioType::Sound)));
    }
}

}  // namespace Lumaris
