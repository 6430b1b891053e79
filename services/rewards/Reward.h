#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Grants one thing (currency, a skin) when applied.
class Reward : public Engine::Behaviour {
public:
    virtual void Init() {}
    virtual void ApplyReward() = 0;
    // True when the offer holding this reward should hide itself.
    virtual bool CheckDisableState() { return false; }
};

}  // namespace Lumaris
