/*
 * Implements the helpers that need no template: transform resets, colour text and random picks.
 * The random ones draw from Engine::Random, so each call advances that shared source.
 */
#include "core/extensions/CoreExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace Lumaris::CoreExtensions {

Engine::Transform* ResetLocal(Engine::Transform* transform) {
    transform->SetLocalPosition(Engine::Vectors::zero);
    transform->SetLocalRotation(Engine::kIdentityRotation);
    transform->SetLocalScale(Engine::Vectors::one);
    return transform;
}

Engine::Transform* ResetGlobal(Engine::Transform* transform) {
    transform->SetPosition(Engine::Vectors::zero);
    transform->SetRotation(Engine::kIdentityRotation);
    // The scale set here is the local one, so a scaled parent still affects the size in the world.
    transform->SetLocalScale(Engine::Vectors::one);
    return transform;
}

std::string ToHex(const Color& color) {
    // The cast truncates instead of rounding: 0.5 becomes 127.5, then 127, printed as 7F.
    auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
    // Seven characters and the terminating zero fill this exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

Vector3 GetRandomPositionAroundObject(const Vector3& position, float minRadius, float maxRadius) {
    const float radius = Engine::Random::Range(minRadius, maxRadius);
    const float angle =
        static_cast<float>(Engine::Random::Range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
    return {position.x + radius * std::cos(angle), position.y, position.z + radius * std::sin(angle)};
}

Vector3 GetRandomPositionAroundObject(const Vector3& position, float radius) {
    // Equal bounds fix the radius, leaving only the angle random.
    return GetRandomPositionAroundObject(position, radius, radius);
}

bool TrueFalse() {
    return Engine::Random::Range(0, 2) == 1;
}

}  // namespace Lumaris::CoreExtensions
