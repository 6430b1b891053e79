/*
 * Plays a scale bounce on a transform along three curves, one per axis. Bounce starts a tween
 * whose steps call BounceTween with a curve time. bounceValue remembers that time, so a bounce cut
 * short can pick up at a like height on the Y curve.
 */
#include "presentation/tween/JuicyBounce.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/tween/Tween.h"

namespace Lumaris {

TweenCaseJuicyBounce::TweenCaseJuicyBounce(JuicyBounce& bounce, Engine::Transform* transform, float start,
                                           float result)
    : startValue(start), resultValue(result), juicyBounce(&bounce) {
    parentObject = transform ? transform->gameObject() : nullptr;
}

void TweenCaseJuicyBounce::Invoke(float) {
    juicyBounce->BounceTween(startValue + (resultValue - startValue) * EasedState());
}

void TweenCaseJuicyBounce::DefaultComplete() {
    juicyBounce->BounceTween(1.0f);
}

JuicyBounce::~JuicyBounce() {
    // The running case holds a raw pointer to this object, so it must not outlive it.
    bounceCase.KillActive();
}

void JuicyBounce::Init(Engine::Transform* target) {
    transform = target;
    bounceValue = 0.0f;
    bounceDepth = 1.0f;
}

void JuicyBounce::Bounce() {
    if (bounceCase.ExistsAndActive()) {
        bounceCase.Kill();
        // Each interruption raises the exponent: 1, 1.05, 1.1 and so on up to maxBounceDepth. At
        // 1.05 a curve scale of 1.2 becomes about 1.211.
        bounceDepth = std::min(bounceDepth + 0.05f, maxBounceDepth);
    }
    const float startTime = GetStartBounceTime(0.0f);
    auto tweenCase = std::make_shared<TweenCaseJuicyBounce>(*this, transform.Get(), startTime, 1.0f);
    tweenCase->SetDuration(bounceDuration);
    bounceCase = Tween::StartTween(std::move(tweenCase));
    bounceCase.OnComplete([this] {
        bounceValue = 0.0f;
        bounceDepth = 1.0f;
    });
}

float JuicyBounce::GetStartBounceTime(float depth) const {
    const float value = bounceScaleY.Evaluate(bounceValue);
    for (int round = 0; round < MAX_SEARCH_ROUNDS; ++round, depth += 1.0f) {
        // Starting from depth 0, each round samples finer: steps of 0.01, then 0.001, then 0.0005.
        // The first time within 0.01 of the current height wins, so an idle bounce starts at 0.
        const float step = depth != 0.0f ? 0.01f / (depth * 10.0f) : 0.01f;
        for (int i = 0; static_cast<float>(i) * step <= 1.0f; ++i) {
            const float t = static_cast<float>(i) * step;
            if (std::fabs(bounceScaleY.Evaluate(t) - value) < 0.01f) {
                return t;
            }
        }
    }
    return bounceValue;
}

void JuicyBounce::BounceTween(float t) {
    bounceValue = t;
    if (Engine::Transform* target = transform.Get()) {
        target->SetLocalScale(Engine::Vector3(std::pow(bounceScaleX.Evaluate(t), bounceDepth),
                                              std::pow(bounceScaleY.Evaluate(t), bounceDepth),
                                              std::pow(bounceScaleZ.Evaluate(t), bounceDepth)));
    }
}

// Leaves the transform's scale as it stands.
void JuicyBounce::Clear() {
    if (bounceCase && !bounceCase->IsKilling()) {
        bounceCase.Kill();
    }
    bounceCase.Reset();
    bounceValue = 0.0f;
    bounceDepth = 1.0f;
}

}  // namespace Lumaris
