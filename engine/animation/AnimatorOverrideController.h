#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace Engine {

class AnimationClip;

// A controller with some of its clips replaced, each under the name of the clip it replaces (a gun
// brings its own "Shot"). Changing an override takes effect in the next evaluation.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {}

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

    void SetClip(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip);
    // The replacement, or null when the clip is not overridden.
    std::shared_ptr<AnimationClip> GetClip(const std::string& originalClipName) const;
    std::uint64_t version() const { return version_; }

private:
    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> overrides_;
    std::uint64_t version_ = 0;
};

}  // namespace Engine
