/*
 * Opens a chest in return for a rewarded video. Coming near shakes the chest and scales its button
 * up, a click requests the video, and the video's callback opens the chest. `opened` ends all of
 * these reactions, and `isWaitingForVideo` keeps a second click from requesting another video
 * while one is running.
 */
#include "gameplay/chest/RewardedChestBehavior.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/CameraController.h"
#include "services/ads/AdsManager.h"

namespace Lumaris::Ironpact {

void RewardedChestBehavior::Awake() {
    if (rvButton) {
        rvButton->onClick.Add([this] { OnButtonClick(); });
    }
    if (adHolder) {
        adHolder->SetLocalScale(Engine::Vector3{0.0f});
    }
}

void RewardedChestBehavior::Init(const std::vector<DropData>& drop) {
    AbstractChestBehavior::Init(drop);
    isWaitingForVideo = false;
    SetButtonShown(false);
    isRewarded = true;
}

void RewardedChestBehavior::ChestApproached() {
    if (opened) {
        return;
    }
    SetTrigger(SHAKE_TRIGGER);
    SetButtonShown(true);
}

void RewardedChestBehavior::ChestLeft() {
    if (opened) {
        return;
    }
    SetTrigger(IDLE_TRIGGER);
    SetButtonShown(false);
}

// The button canvas faces the way the camera looks, so it reads flat on screen.
void RewardedChestBehavior::LateUpdate() {
    Engine::Camera* camera = CameraController::MainCamera();
    if (rvButtonHolder && camera) {
        rvButtonHolder->SetRotation(camera->transform()->rotation());
    }
}

void RewardedChestBehavior::OnButtonClick() {
    if (opened || isWaitingForVideo) {
        return;
    }
    isWaitingForVideo = true;
    // The callback may run after the chest is gone, so it captures a Ref and gives up when that
    // yields null.
    Engine::Ref<RewardedChestBehavior> self(this);
    AdsManager::ShowRewardBasedVideo(
        [self](bool watched) {
            RewardedChestBehavior* chest = self.Get();
            if (!chest) {
                return;
            }
            // Cleared before the result is looked at, so a video that was not watched leaves the
            // button ready for another click.
            chest->isWaitingForVideo = false;
            if (!watched || chest->opened) {
                return;
            }
            chest->SetButtonShown(false);
            chest->Open();
        },
        true);
}

void RewardedChestBehavior::SetButtonShown(bool shown) {
    isButtonShown = shown;
    if (rvButtonHolder) {
        rvButtonHolder->SetLocalScale(Engine::Vector3{shown ? 1.0f : 0.0f});
    }
}

}  // namespace Lumaris::Ironpact
