#pragma once

#include <utility>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/state_machine/IStateBehavior.h"
#include "engine/math/Types.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

// Base of state behaviours. The target is the object the behaviour acts for (an enemy for enemy states);
// it owns the machine, so it outlives the behaviour.
template <typename TTarget>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(TTarget* target) : target_(target) {}

    TTarget* Target() const { return target_; }
    void SetTarget(TTarget* target) { target_ = target; }
    Engine::Vector3 Position() const { return target_->transform()->position(); }

    int SubscribeOnFinish(FinishCallback callback) override { return OnFinished.Add(std::move(callback)); }
    void UnsubscribeFromFinish(int token) override { OnFinished.Remove(token); }
    void OnStart() override {}
    void OnEnd() override {}
    void OnUpdate() override {}

    SimpleCallback OnFinished;

protected:
    void InvokeOnFinished() {
        if (!OnFinished.IsEmpty()) {
            OnFinished.Invoke();
        }
    }

private:
    TTarget* target_;
};

}  // namespace Lumaris
