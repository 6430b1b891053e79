#pragma once

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "presentation/floating/FloatingTextBaseBehavior.h"

namespace Lumaris {

// A hit number that appears tilted and enlarged by its start factor applied twice, straightens and
// settles to its own scale, then goes back to its pool. It keeps the label's authored colour and reports
// no end.
class FloatingTextHitBehaviour : public FloatingTextBaseBehavior {
public:
    float delay = 0.1f;
    float disableDelay = 0.3f;
    float scale = 1.2f;
    float time = 0.3f;
    Ease::Type easing = Ease::Type::BackOut;
    float scaleTime = 0.3f;
    Ease::Type scaleEasing = Ease::Type::QuadOut;

    void Awake() override;
    void Activate(const std::string& text, float scaleMultiplier, const Engine::Color& color) override;
    const Engine::Vector3& DefaultScale() const { return defaultScale; }

private:
    void Settle();

    Engine::Vector3 defaultScale{1.0f};
    TweenCaseHandle delayTween;
    TweenCaseHandle rotateTween;
    TweenCaseHandle scaleTween;
};

IRONPACT_REFLECT_DERIVED(FloatingTextHitBehaviour, FloatingTextBaseBehavior, delay, disableDelay, scale, time,
                         easing, scaleTime, scaleEasing)

}  // namespace Lumaris
