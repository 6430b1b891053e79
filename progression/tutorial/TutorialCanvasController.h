#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/animation/Animator.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/TransformCase.h"

namespace Lumaris::Ironpact {

// The overlay canvas that lifts one UI element above a dimmed screen and points at it with a hand.
class TutorialCanvasController : public Engine::Behaviour {
public:
    static constexpr const char* DUMMY_OBJECT_NAME = "[TUTORIAL DUMMY]";
    static constexpr float FADE_DURATION = 0.3f;
    static int POINTER_DEFAULT();
    static int POINTER_TOPDOWN();

    Engine::Ref<Engine::CanvasGroup> fadeCanvasGroup;
    Engine::Ref<Engine::Animator> pointerAnimator;

    void Initialise();
    void OnDestroy() override;

    // Lifts the element onto the tutorial canvas; ignored while another element is lifted.
    static void ActivateTutorialCanvas(Engine::RectTransform* element, bool createDummy, bool fadeImage);
    // Puts the lifted element back where it was; nothing when none is lifted.
    static void ResetTutorialCanvas();
    static void ActivatePointer(const Engine::Vector3& position, int animationHash);

    static TutorialCanvasController* Instance() { return instance.Get(); }
    static bool IsActive() { return isActive; }
    static Engine::Canvas* TutorialCanvas() { return tutorialCanvas.Get(); }
    static const TransformCase& ActiveTransformCase() { return activeTransformCase; }

private:
    static void CreateDummy(const TransformCase& placement);
    static void FadeIn();

    static inline Engine::Ref<TutorialCanvasController> instance;
    static inline Engine::Ref<Engine::Canvas> tutorialCanvas;
    static inline bool isActive = false;
    static inline TransformCase activeTransformCase;
    static inline TweenCaseHandle fadeTweenCase;
};
IRONPACT_REFLECT(TutorialCanvasController, fadeCanvasGroup, pointerAnimator)

}  // namespace Lumaris::Ironpact
