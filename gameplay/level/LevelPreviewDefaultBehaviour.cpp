/*
 * Turns each preview state into a full set of on/off flags for three images, so the result never
 * depends on the state shown before.
 */
#include "gameplay/level/LevelPreviewDefaultBehaviour.h"

#include "engine/scene/GameObject.h"

namespace Lumaris::LevelSystem {

void LevelPreviewDefaultBehaviour::Activate(bool /*animate*/) {
    Show(true, false, true);
}

void LevelPreviewDefaultBehaviour::Lock() {
    Show(false, true, false);
}

void LevelPreviewDefaultBehaviour::Complete() {
    Show(true, false, false);
}

void LevelPreviewDefaultBehaviour::Show(bool defaultCircle, bool lockedCircle, bool selected) {
    // Each image is optional; an unset one is skipped and the others still change.
    if (circleDefaultImage) {
        circleDefaultImage->SetActive(defaultCircle);
    }
    if (circleLockedImage) {
        circleLockedImage->SetActive(lockedCircle);
    }
    if (selectedImage) {
        selectedImage->SetActive(selected);
    }
}

}  // namespace Lumaris::LevelSystem
