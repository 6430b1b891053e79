/*
 * Declares the wrapper around one arrow object and the one scale tween running on it; the object
 * is referred to, while the tween is tied to the wrapper's lifetime.
 */
#pragma once

#include <functional>

#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

// An arrow object shown and hidden by its scale.
class TutorialArrowCase {
public:
    static constexpr float SCALE_DURATION = 0.3f;

    explicit TutorialArrowCase(Engine::GameObject* arrowObject);
    ~TutorialArrowCase();
    // The hide callback captures this, so a copied case would leave the tween calling back into
    // the one it was copied from.
    TutorialArrowCase(const TutorialArrowCase&) = delete;
    TutorialArrowCase& operator=(const TutorialArrowCase&) = delete;

    Engine::GameObject* ArrowObject() const { return arrowObject.Get(); }
    Engine::Vector3 Position() const;
    void SetPosition(const Engine::Vector3& position);
    bool IsDisabled() const { return isDisabled; }

    void Show();
    void Hide(std::function<void()> onHidded);
    void Disable();

private:
    Engine::Ref<Engine::GameObject> arrowObject;
    // Turns true in Disable() and stays so for the life of the case.
    bool isDisabled = false;
    TweenCaseHandle scaleTweenCase;
};

}  // namespace Lumaris::Ironpact
