/*
 * Draws a random start position and unit direction for one particle, in the emitter's local space.
 * Draw starts from the Sample defaults (origin, +Z), lets the chosen shape replace what it needs,
 * then optionally bends the direction towards a random one.
 */
#include "engine/particles/ParticleShape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace Engine {

namespace {

constexpr float kDegToRad = 0.017453292f;

// Vectors too short to have a reliable direction give the fallback, which avoids dividing by zero.
Vector3 UnitOr(const Vector3& vector, const Vector3& fallback) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : fallback;
}

ParticleShape::Sample Cone(float radius, float angleDegrees) {
    const Vector2 disc = Random::insideUnitCircle();
    // The clamp stops short of 90 degrees, where the tangent has no finite value. At 25 degrees
    // spread is about 0.466, so a rim point leans 0.466 sideways per unit forward.
    const float spread = std::tan(std::clamp(angleDegrees, 0.0f, 89.0f) * kDegToRad);
    // A point at the rim leans out by the full angle, the centre goes straight ahead; a cone of no
    // radius spreads its directions over the whole angle instead.
    const Vector2 lean = disc * spread;
    return {Vector3(disc * radius, 0.0f), glm::normalize(Vector3(lean, 1.0f))};
}

}  // namespace

ParticleShape::Sample ParticleShape::Draw() const {
    Sample sample;
    switch (shapeType) {
        case ParticleShapeType::Point:
            break;
        case ParticleShapeType::Sphere: {
            sample.position = Random::insideUnitSphere() * radius;
            sample.direction = UnitOr(sample.position, Random::onUnitSphere());
            break;
        }
        case ParticleShapeType::Cone:
            sample = Cone(radius, angle);
            break;
        case ParticleShapeType::Box:
            sample.position =
                Vector3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) *
                boxSize;
            break;
        case ParticleShapeType::Circle: {
            const Vector2 disc = Random::insideUnitCircle();
            sample.position = Vector3(disc * radius, 0.0f);
            // The exact centre has no outward direction, so +X stands in.
            const Vector2 outwards = glm::length(disc) > 1e-5f ? glm::normalize(disc) : Vector2(1.0f, 0.0f);
            sample.direction = Vector3(outwards, 0.0f);
            break;
        }
    }
    if (randomizeDirection > 0.0f) {
        // Opposite directions blended at 0.5 cancel to zero; UnitOr then keeps the shape's own
        // direction.
        const Vector3 blended = sample.direction + (Random::onUnitSphere() - sample.direction) *
                                                       std::min(randomizeDirection, 1.0f);
        sample.direction = UnitOr(blended, sample.direction);
    }
    return sample;
}

}  // namespace Engine
