#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Runs the ads manager's per-frame step: the main-thread queue and the automatic interstitial.
class AdEventExecutor : public Engine::Behaviour {
public:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace Lumaris
