#pragma once

#include <string>

#include "core/tween/IEasingFunction.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/MathJson.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A designer-made easing: a named curve whose whole time span maps onto progress 0 to 1.
class CustomEasingFunction : public IEasingFunction {
public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, Engine::AnimationCurve easingCurve);

    const std::string& Name() const { return name; }
    const Engine::AnimationCurve& EasingCurve() const { return easingCurve; }
    float TotalEasingTime() const { return totalEasingTime; }

    // Reads the time of the curve's last key.
    void Init();
    float Interpolate(float p) const override;

private:
    IRONPACT_REFLECT_FRIEND(CustomEasingFunction, name, easingCurve)

    std::string name;
    Engine::AnimationCurve easingCurve;
    float totalEasingTime = 0.0f;
};

}  // namespace Lumaris
