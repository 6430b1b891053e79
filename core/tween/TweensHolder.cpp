/*
 * Runs the tween cases of one update pass and owns them through shared pointers in a slot array.
 * AddTween puts a case in the first slot after the occupied ones, and Advance steps the slots in
 * order. An ended case is only queued; its slot is emptied once the loop is over, and the hole is
 * closed before the next insertion or pass. Each case carries its slot number in activeID, which
 * has to be rewritten whenever the case moves. Unload empties everything, but waits for the loop
 * to end if a pass is running.
 */
#include "core/tween/TweensHolder.h"

#include "core/tween/TweenCase.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"
#include "engine/util/Format.h"

namespace Lumaris {
namespace {

constexpr int kGrowth = 50;

}  // namespace

// A capacity of zero or less starts with no slots, so the first AddTween grows the array to 50.
TweensHolder::TweensHolder(Lumaris::UpdateMethod method, int capacity)
    : tweens(static_cast<std::size_t>(capacity > 0 ? capacity : 0)), updateMethod(method) {
    killingTweens.reserve(tweens.size());
    leavingTweens.reserve(tweens.size());
}

TweensHolder::~TweensHolder() {
    Unload();
}

void TweensHolder::AddTween(std::shared_ptr<TweenCase> tweenCase) {
    if (tweensCount >= Capacity()) {
        Grow();
    }
    // Holes must be closed first: tweensCount is the next free slot only while the occupied slots
    // are contiguous from 0.
    if (requiresActiveReorganization) {
        ReorganizeUpdateActiveTweens();
    }
    tweenCase->isActive = true;
    tweenCase->holder = this;
    tweenCase->activeID = maxActiveLookupID = tweensCount;
    tweens[static_cast<std::size_t>(tweensCount)] = std::move(tweenCase);
    hasActiveTweens = true;
    ++tweensCount;
}

void TweensHolder::Grow() {
    tweens.resize(tweens.size() + kGrowth);
    Engine::Debug::LogWarning(Engine::Format(
        "[Tween]: The amount of the tweens (update) was adjusted. Current size - {0}. Change the "
        "default amount to prevent performance leak!",
        tweens.size()));
}

// Only queues a raw pointer; the slot's shared pointer keeps the case alive until
// RemoveActiveTween. A case queued between passes therefore stays in its slot until the end of the
// next Advance.
void TweensHolder::MarkForKilling(TweenCase& tweenCase) {
    killingTweens.push_back(&tweenCase);
}

void TweensHolder::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!hasActiveTweens) {
        return;
    }
    if (requiresActiveReorganization) {
        ReorganizeUpdateActiveTweens();
    }
    advancing = true;
    // The count is read again for every slot: cases started during the pass run in it too.
    for (int i = 0; i < tweensCount && !unloadRequested; ++i) {
        TweenCase* tweenCase = tweens[static_cast<std::size_t>(i)].get();
        if (!tweenCase) {
            continue;
        }
        // A case that fails validation leaves without its completion steps, even while paused.
        if (!tweenCase->Validate()) {
            FinishTurn(*tweenCase);
            continue;
        }
        if (!tweenCase->isActive || tweenCase->isPaused) {
            continue;
        }
        float stepTime = unscaledDeltaTime;
        if (!tweenCase->isUnscaled) {
            // At time scale zero a scaled case stands still entirely, its delay included; unscaled
            // cases go on.
            if (Engine::Time::timeScale == 0.0f) {
                continue;
            }
            stepTime = deltaTime;
        }
        if (tweenCase->delay > 0.0f && tweenCase->delay > tweenCase->currentDelay) {
            // The excess of the last delay step is dropped, not carried into the progress.
            tweenCase->UpdateDelay(stepTime);
        } else {
            tweenCase->UpdateState(stepTime);
            tweenCase->Invoke(stepTime);
        }
        if (tweenCase->isCompleted) {
            tweenCase->DefaultComplete();
            tweenCase->InvokeCompleteEvent();
            FinishTurn(*tweenCase);
        }
    }
    // Cleared before the deferred Unload, which would otherwise only postpone itself again.
    advancing = false;
    if (unloadRequested) {
        Unload();
        return;
    }
    RemoveKilledTweens();
}

void TweensHolder::FinishTurn(TweenCase& tweenCase) {
    // The flag keeps a case already marked as killing, for instance by its own completion
    // callback, from being queued here a second time.
    if (!tweenCase.isKilling) {
        tweenCase.isActive = false;
        MarkForKilling(tweenCase);
        tweenCase.isKilling = true;
    }
}

void TweensHolder::RemoveKilledTweens() {
    // Released callbacks and freed cases may kill more cases: those join the next round.
    while (!killingTweens.empty()) {
        // The swap hands killingTweens an empty list, so new kills never alter the list being
        // walked, and both buffers are reused.
        leavingTweens.swap(killingTweens);
        for (auto it = leavingTweens.rbegin(); it != leavingTweens.rend(); ++it) {
            RemoveActiveTween(**it);
        }
        leavingTweens.clear();
    }
}

void TweensHolder::RemoveActiveTween(TweenCase& tweenCase) {
    const int slot = tweenCase.activeID;
    // A case already taken out has slot -1 and no holder, so it is not counted down twice.
    if (slot < 0 || tweenCase.holder != this) {
        return;
    }
    tweenCase.activeID = -1;
    tweenCase.holder = nullptr;
    tweenCase.ReleaseCallbacks();
    requiresActiveReorganization = true;
    // Keeps the lowest hole, from which the compaction has to start.
    if (reorganizeFromID == -1 || reorganizeFromID > slot) {
        reorganizeFromID = slot;
    }
    --tweensCount;
    hasActiveTweens = tweensCount > 0;
    // Last: releasing the slot may free the case.
    tweens[static_cast<std::size_t>(slot)].reset();
}

void TweensHolder::ReorganizeUpdateActiveTweens() {
    if (tweensCount <= 0) {
        reorganizeFromID = maxActiveLookupID = -1;
        requiresActiveReorganization = false;
        return;
    }
    // The only hole is the last used slot, so nothing has to move.
    if (reorganizeFromID == maxActiveLookupID) {
        maxActiveLookupID = reorganizeFromID - 1;
        reorganizeFromID = -1;
        requiresActiveReorganization = false;
        return;
    }
    const int from = reorganizeFromID;
    const int last = maxActiveLookupID;
    maxActiveLookupID = from - 1;
    // Counts the holes passed so far, which is how far the next case moves down. With slots A, B,
    // C, D, E and B and D removed, from is 1 and last is 4: C moves to 1, the hole at 3 raises gap
    // to 2, and E moves to 2, the new maxActiveLookupID.
    int gap = 1;
    for (int i = from + 1; i <= last; ++i) {
        auto& slot = tweens[static_cast<std::size_t>(i)];
        if (slot) {
            const int target = i - gap;
            slot->activeID = maxActiveLookupID = target;
            tweens[static_cast<std::size_t>(target)] = std::move(slot);
        } else {
            ++gap;
        }
    }
    reorganizeFromID = -1;
    requiresActiveReorganization = false;
}

void TweensHolder::Pause() {
    for (auto& tweenCase : tweens) {
        if (tweenCase) {
            tweenCase->isPaused = true;
        }
    }
}

// Clears the pause flag of each held case, including one that was paused singly.
void TweensHolder::Resume() {
    for (auto& tweenCase : tweens) {
        if (tweenCase) {
            tweenCase->isPaused = false;
        }
    }
}

void TweensHolder::KillAll() {
    // Goes by index and rereads the size, so the loop stays valid if the array grows during a
    // Kill.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]) {
            tweens[i]->Kill();
        }
    }
}

void TweensHolder::Unload() {
    if (advancing) {
        unloadRequested = true;
        return;
    }
    unloadRequested = false;
    // Moved out first: a case's destructor may reach back into the tween engine.
    std::vector<std::shared_ptr<TweenCase>> dropped;
    dropped.reserve(static_cast<std::size_t>(tweensCount));
    for (auto& slot : tweens) {
        if (slot) {
            slot->isActive = false;
            slot->activeID = -1;
            slot->holder = nullptr;
            slot->ReleaseCallbacks();
            // The moved cases are released when this vector goes out of scope, after the counters
            // below have been reset.
            dropped.push_back(std::move(slot));
        }
    }
    killingTweens.clear();
    tweensCount = 0;
    hasActiveTweens = requiresActiveReorganization = false;
    reorganizeFromID = maxActiveLookupID = -1;
}

}  // namespace Lumaris
