#pragma once

#include "engine/math/Types.h"

namespace Lumaris::Ironpact {

// Frees a walker that is pressed against an obstacle: when it has been walking for a second without
// getting anywhere (its path cuts a corner its body cannot), it steps square to its way for a moment,
// to one side and the next time to the other, and then walks on.
class BotUnstick {
public:
    static constexpr float BLOCKED_SECONDS = 1.0f;
    static constexpr float BLOCKED_DISTANCE = 0.1f;
    static constexpr float SIDE_STEP_SECONDS = 0.5f;

    // The direction to walk this frame: `direction` unless the walker is stuck.
    Engine::Vector3 Steer(const Engine::Vector3& position, const Engine::Vector3& direction, float deltaTime);
    void Reset();

private:
    Engine::Vector3 blockedAt{0.0f};
    float blockedFor = 0.0f;
    Engine::Vector3 sideStep{0.0f};
    float sideStepLeft = 0.0f;
    float side = 1.0f;
};

}  // namespace Lumaris::Ironpact
