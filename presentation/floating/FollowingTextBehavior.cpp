/*
 * Keeps a text at an offset from a target transform by copying its position on each update, after
 * growing it from zero to its own scale.
 */
#include "presentation/floating/FollowingTextBehavior.h"

#include "core/tween/TransformTweenCases.h"

namespace Lumaris {

void FollowingTextBehavior::Awake() {
    FloatingTextBaseBehavior::Awake();
    defaultScale = transform()->localScale();
}

// Takes a target instead of a text: the label is left as it is, and no completion event is raised.
void FollowingTextBehavior::Activate(Engine::Transform* target, const Engine::Vector3& offset) {
    followTransform = target;
    followOffset = offset;
    transform()->SetLocalScale(Engine::Vector3(0.0f));
    TransformTweenCases::DOScale(this, defaultScale, scaleTime).SetCurveEasing(scaleAnimationCurve);
}

void FollowingTextBehavior::Update() {
    // Without a target the text stays where it last was.
    if (Engine::Transform* target = followTransform.Get()) {
        transform()->SetPosition(target->position() + followOffset);
    }
}

}  // namespace Lumaris
