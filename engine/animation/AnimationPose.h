#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace Engine {

// Local poses of an animator's bound transforms, with per-property weights while clips accumulate
// into it. Property bits: 1 position, 2 rotation, 4 scale.
class AnimationPose {
public:
    static constexpr std::uint8_t kPosition = 1;
    static constexpr std::uint8_t kRotation = 2;
    static constexpr std::uint8_t kScale = 4;

    void Resize(std::size_t count);
    std::size_t size() const { return positions.size(); }

    // Starts an accumulation: every weight to zero.
    void BeginAccumulate();
    void Accumulate(std::size_t index, std::uint8_t property, const Vector4& value, float weight);
    // Fills the weight a property lacks from `rest`, then normalises rotations.
    void EndAccumulate(const AnimationPose& rest);

    // this = mix(this, other, weight) for what `other` animates and `allowed` lets through.
    void BlendOverride(const AnimationPose& other, float weight, const std::vector<std::uint8_t>& allowed);
    // this += (other - reference) x weight, rotations composed.
    void BlendAdditive(const AnimationPose& other, const AnimationPose& reference, float weight,
                       const std::vector<std::uint8_t>& allowed);

    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    std::vector<Vector3> scales;
    std::vector<std::uint8_t> animated;  // which properties some clip wrote

private:
    std::vector<Vector3> weights_;  // per property: position, rotation, scale
};

}  // namespace Engine
