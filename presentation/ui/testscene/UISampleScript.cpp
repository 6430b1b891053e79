/*
 * Runs a fixed sequence keyed to a frame counter: show the page, press the tint button, release it
 * one frame later, then log the outcome. The gaps between the steps leave the page time to appear
 * and the click time to take effect.
 */
#include "presentation/ui/testscene/UISampleScript.h"

#include "engine/input/VirtualInput.h"
#include "engine/platform/Debug.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/util/Format.h"
#include "presentation/ui/UIController.h"
#include "presentation/ui/UIExamplePage.h"

namespace Lumaris {

void UISampleScript::Update() {
    // Counted before the tests, so the first Update is frame 1.
    ++frames;
    if (frames == SHOW_FRAME) {
        UIController::ShowPage<UIExamplePage>();
    }
    // Down and up fall on separate frames, 40 and 41, so the input is seen as held before it is
    // released.
    if (const Engine::RectTransform* button = tintButton.Get();
        button && (frames == TAP_FRAME || frames == TAP_FRAME + 1)) {
        const Engine::Vector2 point = Engine::RectTransformUtility::ScreenRect(*button, nullptr).center();
        if (frames == TAP_FRAME) {
            Engine::VirtualInput::PointerMove(point);
            Engine::VirtualInput::PointerDown(point);
        } else {
            Engine::VirtualInput::PointerUp(point);
        }
    }
    if (frames == REPORT_FRAME && indicator) {
        const Engine::Color color = indicator->color();
        Engine::Debug::Log(Engine::Format("[UISample] page={0} indicator={1}",
                                          UIController::IsDisplayed<UIExamplePage>() ? "shown" : "hidden",
                                          color.g > color.r ? "green" : "red"));
    }
}

}  // namespace Lumaris
