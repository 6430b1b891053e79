/*
 * Mixes weighted animation samples into per-transform poses and layers finished poses over one
 * another. A pose is built by BeginAccumulate, then Accumulate for the samples, then
 * EndAccumulate; until that last step its arrays hold weighted sums, not usable transforms.
 * BlendOverride and BlendAdditive combine finished poses index by index, so the poses and
 * `allowed` masks passed in must cover at least as many transforms as this one.
 */
#include "engine/animation/AnimationPose.h"

namespace Engine {

void AnimationPose::Resize(std::size_t count) {
    positions.assign(count, Vector3(0.0f));
    rotations.assign(count, kIdentityRotation);
    scales.assign(count, Vector3(1.0f));
    animated.assign(count, 0);
    weights_.assign(count, Vector3(0.0f));
}

void AnimationPose::BeginAccumulate() {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i] = Vector3(0.0f);
        // All zeros rather than identity, because this is an empty sum. Its dot product with the
        // first sample is 0, so that sample is added unflipped and sets the hemisphere for the
        // later ones.
        rotations[i] = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        scales[i] = Vector3(0.0f);
        animated[i] = 0;
        weights_[i] = Vector3(0.0f);
    }
}

// `property` must be a single bit, since a combined mask would fall through to the scale branch.
void AnimationPose::Accumulate(std::size_t index, std::uint8_t property, const Vector4& value, float weight) {
    animated[index] |= property;
    if (property == kPosition) {
        positions[index] += weight * Vector3(value);
        weights_[index].x += weight;
    } else if (property == kRotation) {
        Quaternion rotation(value.w, value.x, value.y, value.z);
        // Sum on one hemisphere, so opposite signs of one rotation never cancel out.
        if (glm::dot(rotations[index], rotation) < 0.0f) {
            rotation = -rotation;
        }
        rotations[index] += weight * rotation;
        weights_[index].y += weight;
    } else {
        scales[index] += weight * Vector3(value);
        weights_[index].z += weight;
    }
}

void AnimationPose::EndAccumulate(const AnimationPose& rest) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A sample of 8 at weight 0.25 over a rest value of 4 gives 2 + 0.75 * 4 = 5. Weights that
        // sum above 1 are not scaled back for positions and scales; the clamp just stops the rest
        // pose from being subtracted.
        const Vector3 missing = glm::max(Vector3(1.0f) - weights_[i], Vector3(0.0f));
        positions[i] += missing.x * rest.positions[i];
        scales[i] += missing.z * rest.scales[i];
        Quaternion restRotation = rest.rotations[i];
        if (glm::dot(rotations[i], restRotation) < 0.0f) {
            restRotation = -restRotation;
        }
        rotations[i] += missing.y * restRotation;
        const float length = glm::length(rotations[i]);
        // Rotations that cancel to almost nothing have no direction to normalise, so the rest
        // rotation stands in.
        rotations[i] = length > 1e-8f ? rotations[i] / length : rest.rotations[i];
    }
}

void AnimationPose::BlendOverride(const AnimationPose& other, float weight,
                                  const std::vector<std::uint8_t>& allowed) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::uint8_t mask = other.animated[i] & allowed[i];
        if (mask & kPosition) {
            positions[i] = glm::mix(positions[i], other.positions[i], weight);
        }
        if (mask & kRotation) {
            rotations[i] = glm::slerp(rotations[i], other.rotations[i], weight);
        }
        if (mask & kScale) {
            scales[i] = glm::mix(scales[i], other.scales[i], weight);
        }
        animated[i] |= mask;
    }
}

void AnimationPose::BlendAdditive(const AnimationPose& other, const AnimationPose& reference, float weight,
                                  const std::vector<std::uint8_t>& allowed) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::uint8_t mask = other.animated[i] & allowed[i];
        if (mask & kPosition) {
            positions[i] += weight * (other.positions[i] - reference.positions[i]);
        }
        if (mask & kRotation) {
            // The turn that leads from the reference to the other rotation, in the reference's
            // local frame. Slerping from identity applies `weight` of that turn, and multiplying
            // on the right keeps it local.
            const Quaternion delta = glm::inverse(reference.rotations[i]) * other.rotations[i];
            rotations[i] = glm::normalize(rotations[i] * glm::slerp(kIdentityRotation, delta, weight));
        }
        if (mask & kScale) {
            scales[i] += weight * (other.scales[i] - reference.scales[i]);
        }
        animated[i] |= mask;
    }
}

}  // namespace Engine
