#include "engine/render/GroundRing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawCollector.h"
#include "engine/render/GroundDecals.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
constexpr float kTau = 6.28318530718f;
}  // namespace

Bounds GroundRing::bounds() const {
    const float outer = radius + width;
    return {transform()->position() + Vector3(0.0f, heightOffset, 0.0f), Vector3(outer, 0.0f, outer)};
}

void GroundRing::AddArc(const Vector3& center, float yaw, float from, float to, int steps) {
    const Vector2 uv = GroundDecals::SolidUV();
    const Color32 tint(color);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i <= steps; ++i) {
        const float angle = yaw + from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
        vertices_.push_back({center + direction * radius, uv, tint});
        vertices_.push_back({center + direction * (radius + width), uv, tint});
    }
    for (int i = 0; i < steps; ++i) {
        const std::uint32_t inner = first + static_cast<std::uint32_t>(i) * 2;
        indices_.insert(indices_.end(), {inner, inner + 1, inner + 3, inner, inner + 3, inner + 2});
    }
}

void GroundRing::Collect(DrawCollector& collector) {
    if (width <= 0.0f || radius < 0.0f || color.a <= 0.0f) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    const Vector3 center = transform()->position() + Vector3(0.0f, heightOffset, 0.0f);
    const float yaw = -glm::radians(transform()->eulerAngles().y);
    const int steps = std::max(segments, 3);
    if (dashes <= 0) {
        AddArc(center, yaw, 0.0f, kTau, steps);
    } else {
        const float share = kTau / static_cast<float>(dashes);
        const float fill = std::clamp(dashFill, 0.0f, 1.0f) * share;
        const int dashSteps = std::max(1, steps / dashes);
        for (int i = 0; i < dashes; ++i) {
            AddArc(center, yaw, share * static_cast<float>(i), share * static_cast<float>(i) + fill,
                   dashSteps);
        }
    }
    collector.AddGround(vertices_.data(), vertices_.size(), indices_.data(), indices_.size());
}

}  // namespace Engine
