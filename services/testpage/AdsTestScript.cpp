/*
 * Plays pointer input against the page from a frame counter. Each Update raises the counter and
 * offers it to every tap, and a tap acts only on its own frame and the next one. The targets
 * belong either to the page or to the dummy ad controller.
 */
#include "services/testpage/AdsTestScript.h"

#include "engine/input/VirtualInput.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ads/AdDummyController.h"

namespace Lumaris {
namespace {

const Engine::RectTransform* RectOf(const Engine::Ref<Engine::Button>& button) {
    const Engine::Button* live = button.Get();
    return live ? live->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

void AdsTestScript::Tap(const Engine::RectTransform* target, int frame) {
    // A tap takes two frames: with frame 90, the pointer goes down in frame 90 and up in frame 91.
    // A null target makes the call do nothing.
    if (!target || (frames != frame && frames != frame + 1)) {
        return;
    }
    const Engine::Vector2 point = Engine::RectTransformUtility::ScreenRect(*target, nullptr).center();
    if (frames == frame) {
        Engine::VirtualInput::PointerMove(point);
        Engine::VirtualInput::PointerDown(point);
    } else {
        Engine::VirtualInput::PointerUp(point);
    }
}

void AdsTestScript::Update() {
    ++frames;
    const AdDummyController* dummy = AdDummyController::Instance();
    Tap(showInterstitial.Get(), SHOW_INTERSTITIAL_FRAME);
    // The dummy controller's buttons are looked up afresh each time, as there may be no instance
    // yet.
    Tap(dummy ? RectOf(dummy->interstitialCloseButton) : nullptr, CLOSE_INTERSTITIAL_FRAME);
    Tap(showRewarded.Get(), SHOW_REWARDED_FRAME);
    Tap(dummy ? RectOf(dummy->rewardedVideoRewardButton) : nullptr, TAKE_REWARD_FRAME);
    Tap(showRewarded.Get(), SHOW_SECOND_REWARDED_FRAME);
    Tap(dummy ? RectOf(dummy->rewardedVideoCloseButton) : nullptr, CLOSE_REWARDED_FRAME);
    Tap(interstitialStatus.Get(), STATUS_FRAME);
}

}  // namespace Lumaris
