#pragma once

#include "core/tween/TweenCase.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

class JuicyBounce;

// Drives a JuicyBounce from a start progress to 1.
class TweenCaseJuicyBounce final : public TweenCase {
public:
    TweenCaseJuicyBounce(JuicyBounce& bounce, Engine::Transform* transform, float startValue,
                         float resultValue);
    bool Validate() override { return ParentExists(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    float startValue;
    float resultValue;
    JuicyBounce* juicyBounce;
};

// A squash-and-stretch bounce of a transform along three scale curves. Retriggered before the last
// bounce ended, it carries on from the current squash and deepens (each scale factor is raised to
// `bounceDepth`, which grows by 0.05 per retrigger up to `maxBounceDepth`).
class JuicyBounce {
public:
    JuicyBounce() = default;
    JuicyBounce(const JuicyBounce&) = delete;
    JuicyBounce& operator=(const JuicyBounce&) = delete;
    // A bounce still running stops with its owner.
    ~JuicyBounce();

    float bounceDuration = 0.3f;
    float maxBounceDepth = 2.0f;
    Engine::AnimationCurve bounceScaleX;
    Engine::AnimationCurve bounceScaleY;
    Engine::AnimationCurve bounceScaleZ;

    void Init(Engine::Transform* transform);
    void Bounce();
    void Clear();

    // The progress on the Y curve giving the current Y value, searched with finer steps for up to five
    // rounds; a curve with jumps that never matches gives the current progress itself.
    float GetStartBounceTime(float depth) const;
    void BounceTween(float t);

    float BounceValue() const { return bounceValue; }
    float BounceDepth() const { return bounceDepth; }
    const TweenCaseHandle& BounceCase() const { return bounceCase; }

private:
    static constexpr int MAX_SEARCH_ROUNDS = 5;

    float bounceValue = 0.0f;
    float bounceDepth = 1.0f;
    TweenCaseHandle bounceCase;
    Engine::Ref<Engine::Transform> transform;
};

IRONPACT_REFLECT(JuicyBounce, bounceDuration, maxBounceDepth, bounceScaleX, bounceScaleY, bounceScaleZ)

}  // namespace Lumaris
