#pragma once

#include "core/callbacks/SimpleCallbacks.h"

namespace Lumaris {

// One state's behaviour, driven by its machine. A behaviour reports that it is done through the
// finish callbacks; subscribing returns the token that unsubscribes.
class IStateBehavior {
public:
    using FinishCallback = SimpleCallback::Function;

    virtual ~IStateBehavior() = default;

    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    virtual int SubscribeOnFinish(FinishCallback callback) = 0;
    virtual void UnsubscribeFromFinish(int token) = 0;
};

}  // namespace Lumaris
