/*
 * Finds or creates the label of a floating text, writes text and colour to it, and raises the
 * completion event. Derived texts reuse ShowText and InvokeCompleteEvent around their own
 * animation.
 */
#include "presentation/floating/FloatingTextBaseBehavior.h"

#include "engine/scene/GameObject.h"

namespace Lumaris {

void FloatingTextBaseBehavior::Awake() {
    if (!UsesTextMesh()) {
        return;
    }
    Engine::TextMesh* text = gameObject()->GetComponentInChildren<Engine::TextMesh>(true);
    if (!text) {
        // The size and style settings reach an added label only; one found in the template keeps
        // its own.
        text = gameObject()->AddComponent<Engine::TextMesh>();
        text->fontSize = fontSize;
        text->characterSize = characterSize;
        text->fontStyle = Engine::FontStyle::Bold;
    }
    textRef = text;
}

void FloatingTextBaseBehavior::ShowText(const std::string& text, const Engine::Color& color) {
    if (Engine::TextMesh* label = textRef.Get()) {
        label->text = text;
        label->color = color;
    }
}

void FloatingTextBaseBehavior::Activate(const std::string& text, float, const Engine::Color& color) {
    ShowText(text, color);
    // The event fires inside Activate, so a listener has to subscribe before this call.
    InvokeCompleteEvent();
}

void FloatingTextBaseBehavior::InvokeCompleteEvent() {
    OnAnimationCompleted.Invoke();
}

}  // namespace Lumaris
