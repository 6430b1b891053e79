#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/tween/TweenHandle.h"

namespace Lumaris {

// Cases started together (between Tween::BeginTweenCaseCollection and EndTweenCaseCollection) and
// one callback for when all of them have completed. The callback runs once, after the completion work
// of the last member; a killed member never completes, so neither does its collection.
class TweenCaseCollection {
public:
    TweenCaseCollection();

    void AddTween(const TweenCaseHandle& tweenCase);
    TweenCaseCollection& operator+=(const TweenCaseHandle& tweenCase) {
        AddTween(tweenCase);
        return *this;
    }

    const std::vector<TweenCaseHandle>& TweenCases() const { return tweenCases; }
    // Every member is marked complete (vacuously true for no members).
    bool IsComplete() const;
    void Complete();
    void Kill();
    void OnComplete(std::function<void()> callback);

private:
    // Shared with the members' completion callbacks, which may outlive the collection.
    struct Progress {
        int members = 0;
        int completed = 0;
        bool reported = false;
        SimpleCallback tweensCompleted;
        void OnTweenCaseComplete();
    };

    std::vector<TweenCaseHandle> tweenCases;
    std::shared_ptr<Progress> progress;
};

}  // namespace Lumaris
