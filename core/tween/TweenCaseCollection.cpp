/*
 * Groups tween cases and reports once when the number of completions reaches the number of
 * members. Each added case gets a completion callback that updates the shared Progress.
 */
#include "core/tween/TweenCaseCollection.h"

namespace Lumaris {

TweenCaseCollection::TweenCaseCollection() : progress(std::make_shared<Progress>()) {}

void TweenCaseCollection::AddTween(const TweenCaseHandle& tweenCase) {
    if (tweenCase.IsEmpty()) {
        return;
    }
    ++progress->members;
    // The weak pointer lets a case finish harmlessly after its collection is gone.
    tweenCase.OnComplete([weakProgress = std::weak_ptr<Progress>(progress)] {
        if (auto shared = weakProgress.lock()) {
            shared->OnTweenCaseComplete();
        }
    });
    tweenCases.push_back(tweenCase);
}

bool TweenCaseCollection::IsComplete() const {
    for (const auto& tweenCase : tweenCases) {
        // Complete sets this flag at once, so the result can be true before the completion
        // callback has run.
        if (!tweenCase->IsCompleted()) {
            return false;
        }
    }
    return true;
}

void TweenCaseCollection::Complete() {
    for (const auto& tweenCase : tweenCases) {
        tweenCase.Complete();
    }
}

void TweenCaseCollection::Kill() {
    for (const auto& tweenCase : tweenCases) {
        tweenCase.Kill();
    }
}

void TweenCaseCollection::OnComplete(std::function<void()> callback) {
    if (callback) {
        progress->tweensCompleted.Add(std::move(callback));
    }
}

void TweenCaseCollection::Progress::OnTweenCaseComplete() {
    ++completed;
    // With three members, the first two completions return here and the third reports.
    if (completed < members || reported) {
        return;
    }
    reported = true;
    if (!tweensCompleted.IsEmpty()) {
        tweensCompleted.Invoke();
    }
}

}  // namespace Lumaris
