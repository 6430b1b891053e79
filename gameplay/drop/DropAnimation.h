#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/MathJson.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/drop/DropFallingStyle.h"

namespace Lumaris::LevelSystem {

// How a thrown item falls: the curves of its horizontal and vertical movement, how long, from how high
// and how far from where it was thrown.
class DropAnimation {
public:
    DropFallingStyle fallStyle = DropFallingStyle::Default;
    Engine::AnimationCurve fallAnimationCurve;
    Engine::AnimationCurve fallYAnimationCurve;
    float fallTime = 0.5f;
    float offsetY = 1.0f;
    float radius = 1.0f;

    DropFallingStyle FallStyle() const { return fallStyle; }
    const Engine::AnimationCurve& FallAnimationCurve() const { return fallAnimationCurve; }
    const Engine::AnimationCurve& FallYAnimationCurve() const { return fallYAnimationCurve; }
    float FallTime() const { return fallTime; }
    float OffsetY() const { return offsetY; }
    float Radius() const { return radius; }
};
IRONPACT_REFLECT(DropAnimation, fallStyle, fallAnimationCurve, fallYAnimationCurve, fallTime, offsetY, radius)

}  // namespace Lumaris::LevelSystem
