/*
 * Turns pointer, selection and interactability changes into one visible state on a target graphic.
 * The event handlers only record flags and then ask for an evaluation, which derives the state
 * from those flags and starts a transition when it differs from the one last shown. The same
 * evaluation runs every frame, which catches changes that arrive without an event. Disabling
 * resets the flags and the look, so the next enabling starts afresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

void Selectable::Awake() {
    // A graphic that was already assigned is kept; otherwise one on the same object is used.
    if (targetGraphic_.IsEmpty()) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // Forced, because the state may be unchanged while the new graphic has not been given its look
    // yet.
    Evaluate(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic());
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) {
        return;
    }
    interactable_ = value;
    // A control that is switched off gives up the selection if it holds it, before its new state
    // is evaluated.
    if (!value && EventSystem::current() &&
        EventSystem::current()->currentSelectedGameObject() == gameObject()) {
        EventSystem::current()->SetSelectedGameObject(nullptr);
    }
    Evaluate(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractionAllowedAt(*transform());
}

// The order of the tests sets the precedence. A control that is pressed, selected and hovered
// shows Pressed; on release it shows Selected, and Highlighted appears only without the selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (IsInteractable() && EventSystem::current()) {
        EventSystem::current()->SetSelectedGameObject(gameObject(), &data);
    }
    // Recorded even while not interactable. Disabled wins in that case, but if interaction is
    // allowed again with the button still held, the control shows Pressed.
    pointerDown_ = true;
    Evaluate(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    pointerDown_ = false;
    Evaluate(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    pointerInside_ = true;
    Evaluate(false);
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    pointerInside_ = false;
    Evaluate(false);
}

void Selectable::OnSelect(BaseEventData& /*data*/) {
    hasSelection_ = true;
    Evaluate(false);
}

void Selectable::OnDeselect(BaseEventData& /*data*/) {
    hasSelection_ = false;
    Evaluate(false);
}

void Selectable::OnEnable() {
    Evaluate(true);
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    // Applied directly, since Evaluate would derive the state from interactability and could
    // choose Disabled. Clearing `shownOnce_` afterwards makes the next Evaluate apply its state
    // whatever was shown before.
    DoStateTransition(SelectionState::Normal, true);
    shownOnce_ = false;
}

// Canvas groups above can change at any time, so the state is checked every frame.
void Selectable::Update() {
    Evaluate(false);
}

// Without `instant`, a state that is already shown is left alone, so the check in Update does not
// restart a running fade every frame.
void Selectable::Evaluate(bool instant) {
    const SelectionState state = currentSelectionState();
    if (shownOnce_ && state == shown_ && !instant) {
        return;
    }
    shown_ = state;
    shownOnce_ = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* target = targetGraphic();
    if (transition == Transition::ColorTint && target) {
        Color tint = colors.normalColor;
        switch (state) {
            case SelectionState::Highlighted:
                tint = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                tint = colors.pressedColor;
                break;
            case SelectionState::Selected:
                tint = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                tint = colors.disabledColor;
                break;
            case SelectionState::Normal:
                break;
        }
        target->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true,
                               true);
    } else if (transition == Transition::SpriteSwap && image()) {
        // Stays null for Normal, which removes the override left by an earlier state.
        std::shared_ptr<Sprite> sprite;
        switch (state) {
            case SelectionState::Highlighted:
                sprite = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                sprite = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                sprite = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                sprite = spriteState.disabledSprite;
                break;
            case SelectionState::Normal:
                break;
        }
        image()->SetOverrideSprite(sprite);
    }
}

}  // namespace Engine
