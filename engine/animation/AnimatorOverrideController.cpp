/*
 * Keeps replacement clips by original name and counts changes, so a holder can compare versions to
 * notice them.
 */
#include "engine/animation/AnimatorOverrideController.h"

namespace Engine {

void AnimatorOverrideController::SetClip(const std::string& originalClipName,
                                         std::shared_ptr<AnimationClip> clip) {
    // A null clip removes the replacement, so GetClip returns null for that name again.
    if (clip) {
        overrides_[originalClipName] = std::move(clip);
    } else {
        overrides_.erase(originalClipName);
    }
    ++version_;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetClip(
    const std::string& originalClipName) const {
    const auto found = overrides_.find(originalClipName);
    return found == overrides_.end() ? nullptr : found->second;
}

}  // namespace Engine
