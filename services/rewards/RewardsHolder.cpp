/*
 * Gathers the Reward components of its own object and later applies those still alive, in the
 * order gathered, before one signal goes out.
 */
#include "services/rewards/RewardsHolder.h"

#include "engine/scene/GameObject.h"

namespace Lumaris {

void RewardsHolder::InitializeComponents() {
    // Emptied first so that a second call can't list a reward twice.
    rewards.clear();
    for (Reward* reward : gameObject()->GetComponents<Reward>()) {
        rewards.emplace_back(reward);
        reward->Init();
    }
}

void RewardsHolder::ApplyRewards() {
    for (const Engine::Ref<Reward>& reward : rewards) {
        if (Reward* live = reward.Get()) {
            live->ApplyReward();
        }
    }
    rewardReceived.Invoke();
}

}  // namespace Lumaris
