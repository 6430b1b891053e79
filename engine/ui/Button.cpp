/*
 * Turns a left click into onClick through Press(), which does nothing while the button is
 * inactive, disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) {
        Press();
    }
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace Engine
