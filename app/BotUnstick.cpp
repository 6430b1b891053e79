/*
 * Times how long a walker stays within a small distance of one point, and when that lasts too long
 * swaps its direction for a sideways one until a countdown ends.
 */
#include "app/BotUnstick.h"

#include <glm/geometric.hpp>

namespace Lumaris::Ironpact {
namespace {

float FlatDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return glm::length(Engine::Vector3{b.x - a.x, 0.0f, b.z - a.z});
}

}  // namespace

Engine::Vector3 BotUnstick::Steer(const Engine::Vector3& position, const Engine::Vector3& direction,
                                  float deltaTime) {
    if (sideStepLeft > 0.0f) {
        sideStepLeft -= deltaTime;
        // Moves the reference point along, so the next stall is measured from where the side step
        // ended.
        blockedAt = position;
        return sideStep;
    }
    const bool walking = direction.x != 0.0f || direction.z != 0.0f;
    if (!walking || FlatDistance(position, blockedAt) > BLOCKED_DISTANCE) {
        blockedAt = position;
        blockedFor = 0.0f;
        return direction;
    }
    blockedFor += deltaTime;
    if (blockedFor < BLOCKED_SECONDS) {
        return direction;
    }
    blockedFor = 0.0f;
    side = -side;
    // Turns the direction a quarter in the ground plane: with side now -1, walking (0, 0, 1) gives
    // (1, 0, 0).
    sideStep = glm::normalize(Engine::Vector3{-direction.z, 0.0f, direction.x}) * side;
    sideStepLeft = SIDE_STEP_SECONDS;
    return sideStep;
}

void BotUnstick::Reset() {
    blockedFor = 0.0f;
    sideStepLeft = 0.0f;
}

}  // namespace Lumaris::Ironpact
