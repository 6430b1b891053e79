/*
 * Ties one skin id to the controller: applying the reward unlocks and selects the skin, and an
 * unlock event for the same id can deactivate the object.
 */
#include "progression/skins/SkinReward.h"

#include "engine/scene/GameObject.h"

namespace Lumaris {

void SkinReward::Start() {
    skinsController = SkinController::Instance;
}

void SkinReward::OnEnable() {
    SkinController::SkinUnlocked.Add(this, &SkinReward::OnSkinUnlocked);
}

void SkinReward::OnDisable() {
    // The event is static and not tied to this object's lifetime, so each OnEnable subscription is
    // undone here.
    SkinController::SkinUnlocked.Remove(this, &SkinReward::OnSkinUnlocked);
}

void SkinReward::ApplyReward() {
    if (SkinController* controller = Controller()) {
        controller->UnlockSkin(skinID, true);
    }
}

bool SkinReward::CheckDisableState() {
    SkinController* controller = Controller();
    // Without a controller the result is false, so the offer is not disabled.
    return disableIfSkinIsUnlocked && controller && controller->IsSkinUnlocked(skinID);
}

void SkinReward::OnSkinUnlocked(ISkinData& skin) {
    if (skin.ID() == skinID && disableIfSkinIsUnlocked) {
        gameObject()->SetActive(false);
    }
}

SkinController* SkinReward::Controller() {
    if (!skinsController) {
        skinsController = SkinController::Instance;
    }
    return skinsController.Get();
}

}  // namespace Lumaris
