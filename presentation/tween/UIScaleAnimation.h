#pragma once

#include <functional>

#include "core/tween/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

// Pops a UI element in (0 -> multiplier -> 1) and out (current -> multiplier -> 0) by its scale.
class UIScaleAnimation {
public:
    explicit UIScaleAnimation(Engine::Transform* transform);
    explicit UIScaleAnimation(Engine::GameObject* gameObject);
    explicit UIScaleAnimation(Engine::Component* component);

    Engine::Transform* Transform() const { return transform.Get(); }
    const TweenCaseHandle& ScaleTweenCase() const { return scaleTweenCase; }

    void Show(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f,
              bool immediately = false, std::function<void()> onCompleted = {});
    void Hide(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f,
              bool immediately = false, std::function<void()> onCompleted = {});

private:
    // Logs the missing transform and still lets the caller's continuation run.
    bool CheckTransform(const std::function<void()>& onCompleted) const;

    Engine::Ref<Engine::Transform> transform;
    TweenCaseHandle scaleTweenCase;
};

}  // namespace Lumaris
