#pragma once

#include <functional>

#include "core/state_machine/StateBehavior.h"
#include "engine/math/Types.h"

namespace Lumaris::Ironpact {
class BaseEnemyBehavior;
}

namespace Lumaris::Enemy {

// Runs to a random reachable point out of the player's attack range, and on to another once there or
// once the player comes close to it.
class FleeingState : public StateBehavior<Ironpact::BaseEnemyBehavior> {
public:
    static constexpr int MAX_ATTEMPTS = 1001;
    static constexpr float ARRIVAL_DISTANCE = 5.0f;
    static constexpr float SAMPLE_DISTANCE = 0.5f;

    // Whether a point lies on the navigation mesh within the distance; the real mesh unless replaced.
    using Sampler = std::function<bool(const Engine::Vector3& point, float maxDistance)>;

    explicit FleeingState(Ironpact::BaseEnemyBehavior* enemy);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    Engine::Vector3 GetRandomPointOnLevel() const;
    const Engine::Vector3& FleePoint() const { return fleePoint; }
    void SetSampler(Sampler value) { sampler = std::move(value); }

private:
    void FleeToNewPoint();

    int ANIMATOR_SPEED_HASH;
    Engine::Vector3 fleePoint{0.0f};
    Sampler sampler;
};

}  // namespace Lumaris::Enemy
