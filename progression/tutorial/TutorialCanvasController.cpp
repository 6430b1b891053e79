/*
 * Moves one UI element at a time onto a separate canvas, optionally leaving a dummy in its old
 * place and fading a canvas group in, and later puts it back. ActivateTutorialCanvas records the
 * parent, sibling index and layout before reparenting; ResetTutorialCanvas reads that record and
 * then clears it. The state is static and tied to the instance that last ran Initialise, so
 * lifting, resetting and pointing do nothing before that or after its OnDestroy. While isActive is
 * set the record is in use, and a second lift is refused.
 */
#include "progression/tutorial/TutorialCanvasController.h"

#include "core/tween/TweenExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/tween/UITweenCases.h"

namespace Lumaris::Ironpact {

int TutorialCanvasController::POINTER_DEFAULT() {
    // A function-local static hashes the state name on the first call and not at program start.
    static const int hash = Engine::Animator::StringToHash("Default");
    return hash;
}

int TutorialCanvasController::POINTER_TOPDOWN() {
    static const int hash = Engine::Animator::StringToHash("Top Down");
    return hash;
}

void TutorialCanvasController::Initialise() {
    instance = this;
    isActive = false;
    activeTransformCase = {};
    tutorialCanvas = Engine::Canvas::On(*gameObject());
    if (Engine::Canvas* canvas = tutorialCanvas.Get()) {
        canvas->SetEnabled(false);
    }
}

void TutorialCanvasController::OnDestroy() {
    // A newer controller may have run Initialise before this one is destroyed; the static state is
    // then the newer one's and must stay.
    if (instance.Get() != this) {
        return;
    }
    TweenExtensions::KillActive(fadeTweenCase);
    instance = nullptr;
    tutorialCanvas = nullptr;
    isActive = false;
    activeTransformCase = {};
}

void TutorialCanvasController::ActivateTutorialCanvas(Engine::RectTransform* element, bool createDummy,
                                                      bool fadeImage) {
    TutorialCanvasController* controller = instance.Get();
    Engine::Canvas* canvas = tutorialCanvas.Get();
    if (isActive || !controller || !canvas || !element) {
        return;
    }
    isActive = true;
    Engine::Transform* elementTransform = element->transform();
    // Everything is read before SetParent below, which replaces the parent and the sibling index
    // and may change the other local values.
    TransformCase placement;
    placement.rectTransform = element;
    placement.parentTransform = elementTransform->parent();
    placement.siblingIndex = elementTransform->GetSiblingIndex();
    placement.anchoredPosition = element->anchoredPosition();
    placement.size = element->sizeDelta();
    placement.scale = elementTransform->localScale();
    placement.rotation = elementTransform->localRotation();
    // Stored before CreateDummy, which adds its dummy to this same record; assigning afterwards
    // would wipe that reference.
    activeTransformCase = placement;
    if (createDummy) {
        CreateDummy(placement);
    }
    elementTransform->SetParent(canvas->transform(), true);
    canvas->SetEnabled(true);
    if (fadeImage) {
        FadeIn();
    }
}

void TutorialCanvasController::CreateDummy(const TransformCase& placement) {
    const Engine::RectTransform* element = placement.rectTransform.Get();
    Engine::RectTransform* dummy = Engine::RectTransform::Create(
        DUMMY_OBJECT_NAME, placement.parentTransform.Get(), element->gameObject()->scene());
    // Anchored position and size delta are measured against the anchors and pivot, so these are
    // copied first.
    dummy->SetAnchors(element->anchorMin(), element->anchorMax());
    dummy->SetPivot(element->pivot());
    // The element is still under the parent at this point. With the element at index 2, the dummy
    // takes 2 and pushes it to 3; once the element leaves for the canvas, the dummy holds its old
    // slot.
    dummy->transform()->SetSiblingIndex(placement.siblingIndex);
    dummy->SetAnchoredPosition(placement.anchoredPosition);
    dummy->SetSizeDelta(placement.size);
    dummy->transform()->SetLocalScale(placement.scale);
    dummy->transform()->SetLocalRotation(placement.rotation);
    dummy->gameObject()->SetActive(true);
    activeTransformCase.dummyObject = dummy->gameObject();
}

void TutorialCanvasController::FadeIn() {
    // Relies on the caller having checked the instance, as ActivateTutorialCanvas does before it
    // gets here.
    Engine::CanvasGroup* group = instance->fadeCanvasGroup.Get();
    if (!group) {
        return;
    }
    TweenExtensions::KillActive(fadeTweenCase);
    group->gameObject()->SetActive(true);
    // Each fade starts fully transparent, whatever alpha the previous one stopped at.
    group->SetAlpha(0.0f);
    fadeTweenCase = UITweenCases::DOFade(group, 1.0f, FADE_DURATION);
}

void TutorialCanvasController::ResetTutorialCanvas() {
    if (!isActive) {
        return;
    }
    const TransformCase placement = activeTransformCase;
    if (Engine::GameObject* dummy = placement.dummyObject.Get()) {
        Engine::Destroy(dummy);
    }
    if (Engine::RectTransform* element = placement.rectTransform.Get()) {
        Engine::Transform* elementTransform = element->transform();
        // The saved position, size, scale and sibling index only have meaning under the old
        // parent, so reparenting comes first and the values are written over whatever it leaves.
        elementTransform->SetParent(placement.parentTransform.Get(), true);
        element->SetAnchoredPosition(placement.anchoredPosition);
        element->SetSizeDelta(placement.size);
        elementTransform->SetLocalScale(placement.scale);
        elementTransform->SetLocalRotation(placement.rotation);
        elementTransform->SetSiblingIndex(placement.siblingIndex);
    }
    // Killed before the alpha is zeroed, or a running fade could raise it again.
    TweenExtensions::KillActive(fadeTweenCase);
    if (TutorialCanvasController* controller = instance.Get()) {
        if (Engine::CanvasGroup* group = controller->fadeCanvasGroup.Get()) {
            group->SetAlpha(0.0f);
            group->gameObject()->SetActive(false);
        }
        if (Engine::Animator* pointer = controller->pointerAnimator.Get()) {
            pointer->gameObject()->SetActive(false);
        }
    }
    if (Engine::Canvas* canvas = tutorialCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    activeTransformCase = {};
    // Cleared last, which opens the way for the next lift.
    isActive = false;
}

// Doesn't look at isActive, so the hand can be shown with or without a lifted element.
void TutorialCanvasController::ActivatePointer(const Engine::Vector3& position, int animationHash) {
    TutorialCanvasController* controller = instance.Get();
    Engine::Animator* pointer = controller ? controller->pointerAnimator.Get() : nullptr;
    if (!pointer) {
        return;
    }
    pointer->gameObject()->SetActive(true);
    Engine::Transform* pointerTransform = pointer->transform();
    pointerTransform->SetPosition(position);
    // Later siblings are drawn on top, so the hand goes last to stay above an element lifted in
    // beside it.
    pointerTransform->SetAsLastSibling();
    // The start time of 0 rewinds the clip, so pointing again with the same hash restarts the
    // motion.
    pointer->Play(animationHash, -1, 0.0f);
}

}  // namespace Lumaris::Ironpact
