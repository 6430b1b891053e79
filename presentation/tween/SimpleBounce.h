/*
 * Pairs a bounce with the tween case that drives it. The bounce owns the curves, the target and
 * the handle of its case, while the case keeps only the two progress ends and a pointer back to
 * the bounce. The public ApplyProgress is the link between them, called by the case with each new
 * progress value.
 */
#pragma once

#include <functional>

#include "core/tween/TweenCase.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

class SimpleBounce;

// Drives a SimpleBounce from 0 to 1.
class TweenCaseSimpleBounce final : public TweenCase {
public:
    TweenCaseSimpleBounce(SimpleBounce& bounce, Engine::Transform* transform, float startValue,
                          float resultValue);
    // Tied to the object of the transform given at construction, not to the bounce itself.
    bool Validate() override { return ParentExists(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    float startValue;
    float resultValue;
    // Not owned; the bounce's destructor kills the active case so that this pointer is not used
    // afterwards.
    SimpleBounce* simpleBounce;
};

// A bounce of a transform's scale along three curves of progress 0 to 1.
class SimpleBounce {
public:
    SimpleBounce() = default;
    // A copy would share the handle of a case that still points at the first bounce.
    SimpleBounce(const SimpleBounce&) = delete;
    SimpleBounce& operator=(const SimpleBounce&) = delete;
    // A bounce still running stops with its owner.
    ~SimpleBounce();

    float bounceDuration = 0.3f;
    Engine::AnimationCurve bounceScaleX;
    Engine::AnimationCurve bounceScaleY;
    Engine::AnimationCurve bounceScaleZ;

    void Init(Engine::Transform* transform);
    void Bounce(std::function<void()> onComplete = {});
    void Clear();

    void ApplyProgress(float progress);
    const TweenCaseHandle& BounceCase() const { return bounceCase; }

private:
    TweenCaseHandle bounceCase;
    Engine::Ref<Engine::Transform> transform;
};

IRONPACT_REFLECT(SimpleBounce, bounceDuration, bounceScaleX, bounceScaleY, bounceScaleZ)

}  // namespace Lumaris
