#pragma once

#include <functional>

#include "core/tween/TweenHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Lumaris {

// Fades a UI element in and out through a canvas group, on unscaled time.
class UIFadeAnimation {
public:
    // Uses the object's canvas group, adding one when it has none.
    explicit UIFadeAnimation(Engine::GameObject* gameObject);
    explicit UIFadeAnimation(Engine::Transform* transform);
    explicit UIFadeAnimation(Engine::Graphic* graphic);
    explicit UIFadeAnimation(Engine::Behaviour* behaviour);

    Engine::CanvasGroup* CanvasGroup() const { return fadeCanvasGroup.Get(); }
    const TweenCaseHandle& FadeTweenCase() const { return fadeTweenCase; }

    void Show(float duration = 0.4f, float delay = 0.0f, bool immediately = false,
              std::function<void()> onCompleted = {});
    void Hide(float duration = 0.4f, float delay = 0.0f, bool immediately = false,
              std::function<void()> onCompleted = {});

private:
    void Fade(float from, float to, float duration, float delay, bool immediately,
              std::function<void()> onCompleted);

    Engine::Ref<Engine::CanvasGroup> fadeCanvasGroup;
    TweenCaseHandle fadeTweenCase;
};

}  // namespace Lumaris
