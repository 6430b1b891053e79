/*
 * Plays a scale bounce by running one progress value through three axis curves. Bounce starts a
 * tween case; each time that case is invoked it passes its eased progress to ApplyProgress, which
 * writes the local scale. Init has to supply the transform first, because ApplyProgress changes
 * nothing without one.
 */
#include "presentation/tween/SimpleBounce.h"

#include <memory>

#include "core/tween/Tween.h"

namespace Lumaris {

TweenCaseSimpleBounce::TweenCaseSimpleBounce(SimpleBounce& bounce, Engine::Transform* transform, float start,
                                             float result)
    : startValue(start), resultValue(result), simpleBounce(&bounce) {
    parentObject = transform ? transform->gameObject() : nullptr;
}

void TweenCaseSimpleBounce::Invoke(float) {
    // A straight blend of the two ends: from 0 to 1, an eased state of 0.25 gives progress 0.25.
    simpleBounce->ApplyProgress(startValue + (resultValue - startValue) * EasedState());
}

void TweenCaseSimpleBounce::DefaultComplete() {
    simpleBounce->ApplyProgress(resultValue);
}

SimpleBounce::~SimpleBounce() {
    // The running case holds a plain pointer to this object, so it has to stop before the object
    // goes.
    bounceCase.KillActive();
}

void SimpleBounce::Init(Engine::Transform* target) {
    transform = target;
}

void SimpleBounce::Bounce(std::function<void()> onComplete) {
    // A case that is already being killed is not killed a second time.
    if (bounceCase.ExistsAndActive() && !bounceCase->IsKilling()) {
        bounceCase.Kill();
    }
    auto tweenCase = std::make_shared<TweenCaseSimpleBounce>(*this, transform.Get(), 0.0f, 1.0f);
    tweenCase->SetDuration(bounceDuration);
    bounceCase = Tween::StartTween(std::move(tweenCase));
    if (onComplete) {
        bounceCase.OnComplete(std::move(onComplete));
    }
}

void SimpleBounce::ApplyProgress(float progress) {
    if (Engine::Transform* target = transform.Get()) {
        target->SetLocalScale(Engine::Vector3(bounceScaleX.Evaluate(progress),
                                              bounceScaleY.Evaluate(progress),
                                              bounceScaleZ.Evaluate(progress)));
    }
}

void SimpleBounce::Clear() {
    if (bounceCase && !bounceCase->IsKilling()) {
        bounceCase.Kill();
    }
    bounceCase.Reset();
}

}  // namespace Lumaris
