#pragma once

#include <memory>
#include <vector>

#include "core/tween/UpdateMethod.h"

namespace Lumaris {

class TweenCase;

// The running cases of one pass, in start order. Slots are preallocated; removals are deferred to the
// end of the pass and the holes closed by one linear compaction before the next insertion or pass, so
// a pass never allocates.
class TweensHolder {
public:
    TweensHolder(Lumaris::UpdateMethod method, int capacity);
    ~TweensHolder();
    TweensHolder(const TweensHolder&) = delete;
    TweensHolder& operator=(const TweensHolder&) = delete;

    void AddTween(std::shared_ptr<TweenCase> tweenCase);
    void MarkForKilling(TweenCase& tweenCase);
    // One pass: every active case in start order, cases started during the pass included.
    void Advance(float deltaTime, float unscaledDeltaTime);

    void Pause();
    void Resume();
    // Kills every case (no callbacks); they leave at the end of the current or next pass.
    void KillAll();
    // Drops every case at once, with no callback.
    void Unload();

    Lumaris::UpdateMethod UpdateMethod() const { return updateMethod; }
    int TweensCount() const { return tweensCount; }
    bool HasActiveTweens() const { return hasActiveTweens; }
    int Capacity() const { return static_cast<int>(tweens.size()); }
    // The case in a slot (null for an empty one); slots below TweensCount after compaction.
    TweenCase* At(int slot) const { return tweens[static_cast<std::size_t>(slot)].get(); }

private:
    void Grow();
    void RemoveActiveTween(TweenCase& tweenCase);
    void ReorganizeUpdateActiveTweens();
    void RemoveKilledTweens();
    void FinishTurn(TweenCase& tweenCase);

    std::vector<std::shared_ptr<TweenCase>> tweens;
    int tweensCount = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    int reorganizeFromID = -1;
    int maxActiveLookupID = -1;
    std::vector<TweenCase*> killingTweens;
    std::vector<TweenCase*> leavingTweens;  // the round being removed, while new kills gather again
    Lumaris::UpdateMethod updateMethod;
    bool advancing = false;
    bool unloadRequested = false;
};

}  // namespace Lumaris
