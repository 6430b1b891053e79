/*
 * Declares a holder whose list is filled by InitializeComponents and read by ApplyRewards; until
 * the first has run, the second applies nothing but still raises the event.
 */
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "services/rewards/Reward.h"

namespace Lumaris {

// Applies every Reward on its object together.
class RewardsHolder : public Engine::Behaviour {
public:
    Engine::Event<> rewardReceived;
    Engine::Event<>& RewardReceived() { return rewardReceived; }

    void InitializeComponents();
    void ApplyRewards();

protected:
    std::vector<Engine::Ref<Reward>> rewards;
};

}  // namespace Lumaris
