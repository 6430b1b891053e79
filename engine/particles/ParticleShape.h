#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

enum class ParticleShapeType {
    Point = 0,   // the origin, moving along +Z
    Sphere = 1,  // inside a ball, moving outwards
    Cone = 2,    // a disc of `radius` in the XY plane, moving along +Z spread by `angle`
    Box = 3,     // inside a box of `boxSize`, moving along +Z
    Circle = 4,  // inside a disc of `radius` in the XY plane, moving outwards in that plane
};
IRONPACT_ENUM(ParticleShapeType, Point, Sphere, Cone, Box, Circle)

// Where new particles start and which way they move, in the emitter's local space.
struct ParticleShape {
    ParticleShapeType shapeType = ParticleShapeType::Point;
    float radius = 1.0f;
    float angle = 25.0f;  // degrees, cone only
    Vector3 boxSize{1.0f};
    // Blends the shape's direction towards a random one (0 keeps it, 1 is wholly random).
    float randomizeDirection = 0.0f;

    struct Sample {
        Vector3 position{0.0f};
        Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length
    };
    Sample Draw() const;
};

IRONPACT_REFLECT(ParticleShape, shapeType, radius, angle, boxSize, randomizeDirection)

}  // namespace Engine
