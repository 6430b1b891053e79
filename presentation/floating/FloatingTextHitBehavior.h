#pragma once

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "presentation/floating/FloatingTextBaseBehavior.h"

namespace Lumaris {

// The damage number: appears tilted and enlarged, straightens and settles to its own scale, then goes
// back to its pool.
class FloatingTextHitBehavior : public FloatingTextBaseBehavior {
public:
    float delay = 0.1f;
    float disableDelay = 0.3f;
    float startScale = 1.6f;
    float time = 0.3f;
    Ease::Type easing = Ease::Type::BackOut;
    float scaleTime = 0.3f;
    Ease::Type scaleEasing = Ease::Type::QuadOut;

    void Awake() override;
    void Activate(const std::string& text, float scaleMultiplier, const Engine::Color& color) override;
    const Engine::Vector3& DefaultScale() const { return defaultScale; }

private:
    Engine::Vector3 defaultScale{1.0f};
    TweenCaseHandle delayTween;
    TweenCaseHandle rotateTween;
    TweenCaseHandle scaleTween;
};

IRONPACT_REFLECT_DERIVED(FloatingTextHitBehavior, FloatingTextBaseBehavior, delay, disableDelay, startScale,
                         time, easing, scaleTime, scaleEasing)

}  // namespace Lumaris
