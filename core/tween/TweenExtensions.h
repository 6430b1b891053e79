#pragma once

#include <memory>
#include <vector>

#include "core/tween/TweenCaseCollection.h"
#include "core/tween/TweenHandle.h"

namespace Lumaris {

// Operations on kept cases; every one accepts an empty handle. The scroll-view snapping helpers live
// with the scroll view.
class TweenExtensions {
public:
    static bool ExistsAndActive(const TweenCaseHandle& tweenCase) { return tweenCase.ExistsAndActive(); }
    // Kills a running case and returns true; false when there is nothing running to kill.
    static bool KillActive(const TweenCaseHandle& tweenCase) { return tweenCase.KillActive(); }
    static void KillActive(const std::vector<TweenCaseHandle>& tweenCases);
    // False for no collection or one whose cases are all complete; else kills every member.
    static bool KillActive(const std::shared_ptr<TweenCaseCollection>& collection);
    // Completes a case not completed yet and returns true.
    static bool CompleteActive(const TweenCaseHandle& tweenCase) { return tweenCase.CompleteActive(); }
    // Completes every element that exists and is running.
    static void CompleteActive(const std::vector<TweenCaseHandle>& tweenCases);
};

}  // namespace Lumaris
