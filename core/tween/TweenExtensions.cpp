/*
 * Kills or completes tweens kept by other code and passes over what cannot be acted on: a list is
 * tested handle by handle, a collection as a whole.
 */
#include "core/tween/TweenExtensions.h"

namespace Lumaris {

void TweenExtensions::KillActive(const std::vector<TweenCaseHandle>& tweenCases) {
    for (const auto& tweenCase : tweenCases) {
        tweenCase.KillActive();
    }
}

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCaseCollection>& collection) {
    if (!collection || collection->IsComplete()) {
        return false;
    }
    collection->Kill();
    return true;
}

void TweenExtensions::CompleteActive(const std::vector<TweenCaseHandle>& tweenCases) {
    for (const auto& tweenCase : tweenCases) {
        // Complete on a handle checks only that a case exists, so activity is tested here.
        if (tweenCase.ExistsAndActive()) {
            tweenCase.Complete();
        }
    }
}

}  // namespace Lumaris
