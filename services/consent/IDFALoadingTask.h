#pragma once

#include "core/loading/LoadingTask.h"
#include "core/tween/TweenHandle.h"

namespace Lumaris {

class MonetizationSettings;

// The tracking-permission step. This platform has no permission prompt, so it is skipped at once.
class IDFALoadingTask : public LoadingTask {
public:
    explicit IDFALoadingTask(const MonetizationSettings* monetizationSettings)
        : settings(monetizationSettings) {}

    void CheckStatus() {}

protected:
    void OnTaskActivated() override { CompleteTask(CompleteStatus::Skipped); }

private:
    [[maybe_unused]] const MonetizationSettings* settings;
    TweenCaseHandle checkTweenCase;
};

}  // namespace Lumaris
