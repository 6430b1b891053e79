/*
 * Lets a gamepad button press a UI button and shows the matching glyph while the gamepad is the
 * control kind. Update polls for the press and clicks the UI button if it has focus and its tag is
 * among the active ones. The active tags are shared by all instances, so one button's click can
 * switch whole groups of buttons on or off. The highlight is a separate scale animation on the
 * glyph.
 */
#include "presentation/input/UIGamepadButton.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "presentation/input/Control.h"
#include "presentation/input/GamepadControl.h"
#include "presentation/ui/UIExtensions.h"

namespace Lumaris {

namespace {

bool IsGamepadKind() {
    return Control::GetInputType() == InputType::Gamepad;
}

}  // namespace

void UIGamepadButton::Awake() {
    button = GetComponent<Engine::Button>();
    RefreshIcon();
    Control::OnInputChanged.Add(this, &UIGamepadButton::OnInputChanged);
    if (Engine::Button* uiButton = button.Get()) {
        uiButton->onClick.Add(this, &UIGamepadButton::OnButtonClicked);
    }
    if (Engine::EventSystem* eventSystem = Engine::EventSystem::current()) {
        eventSystem->SetSelectedGameObject(nullptr);
    }
}

void UIGamepadButton::OnDestroy() {
    // OnInputChanged is static and outlives this button, so the handler must not stay behind.
    Control::OnInputChanged.Remove(this, &UIGamepadButton::OnInputChanged);
}

void UIGamepadButton::OnDisable() {
    highlightScaleCase.KillActive();
    returnCase.KillActive();
    if (isHighlightActive && gamepadButtonIcon) {
        // The pulse may be cut off at any scale; without this the glyph would reappear at the
        // wrong size.
        gamepadButtonIcon->transform()->SetLocalScale(Engine::Vector3(1.0f));
    }
    isHighlightActive = false;
}

void UIGamepadButton::Update() {
    if (!IsGamepadKind() || !isInFocus || !HasAnyTag(buttonTag, activeButtonTags) ||
        !GamepadControl::WasButtonPressedThisFrame(buttonType)) {
        return;
    }
    // Copied so that the delayed function does not touch this object, which may be gone by the
    // time it runs.
    const UIGamepadButtonTag toDisable = buttonsToDisable;
    const UIGamepadButtonTag toEnable = buttonsToEnable;
    // The switch is delayed because other buttons poll the same press this frame: a group enabled
    // at once could react to it too.
    Tween::NextFrame(
        [toDisable, toEnable] {
            DisableTag(toDisable);
            EnableTag(toEnable);
        },
        TAG_SWITCH_FRAMES, true);
    if (Engine::Button* uiButton = button.Get()) {
        UIExtensions::ClickButton(uiButton);
    }
}

void UIGamepadButton::OnButtonClicked() {
    // For the gamepad kind Update has already scheduled the switch; doing it here as well would
    // defeat the delay.
    if (!IsGamepadKind()) {
        SwitchTags();
    }
}

void UIGamepadButton::SwitchTags() const {
    // Disabling comes first, so a tag named in both sets ends up enabled.
    DisableTag(buttonsToDisable);
    EnableTag(buttonsToEnable);
}

void UIGamepadButton::OnInputChanged(InputType /*inputType*/) {
    RefreshIcon();
}

void UIGamepadButton::RefreshIcon() {
    Engine::Image* icon = gamepadButtonIcon.Get();
    if (!icon) {
        return;
    }
    const bool show = IsGamepadKind() && isInFocus;
    icon->gameObject()->SetActive(show);
    if (show) {
        // Without gamepad data the image keeps the sprite it had.
        if (const GamepadData* data = Control::GetGamepadData()) {
            icon->SetSprite(data->GetButtonIcon(buttonType));
        }
    }
}

void UIGamepadButton::SetFocus(bool focus) {
    isInFocus = focus;
    if (Engine::Image* icon = gamepadButtonIcon.Get()) {
        icon->gameObject()->SetActive(focus && IsGamepadKind());
    }
}

void UIGamepadButton::StartHighlight() {
    if (isHighlightActive) {
        return;
    }
    isHighlightActive = true;
    // The return tween of an earlier StopHighLight may still be running and would compete for the
    // same scale.
    returnCase.KillActive();
    PlayHighlightLoop();
}

// Plays one pulse and names itself as the completion handler, so the pulses repeat until the tween
// is killed. Without an icon nothing starts.
void UIGamepadButton::PlayHighlightLoop() {
    Engine::Image* icon = gamepadButtonIcon.Get();
    if (!icon) {
        return;
    }
    highlightScaleCase = TransformTweenCases::DOPingPongScale(icon->transform(), 0.9f, 1.2f, 1.0f,
                                                              Ease::Type::SineInOut, Ease::Type::SineInOut)
                             .OnComplete(this, &UIGamepadButton::PlayHighlightLoop);
}

void UIGamepadButton::StopHighLight() {
    if (!isHighlightActive) {
        return;
    }
    isHighlightActive = false;
    highlightScaleCase.KillActive();
    if (Engine::Image* icon = gamepadButtonIcon.Get()) {
        // Eases back from whatever scale the pulse had reached; the tween is kept so that
        // StartHighlight or OnDisable can kill it.
        returnCase =
            TransformTweenCases::DOScale(icon->transform(), 1.0f, 0.2f).SetEasing(Ease::Type::SineOut);
    }
}

void UIGamepadButton::EnableTag(UIGamepadButtonTag tag) {
    activeButtonTags = activeButtonTags | tag;
}

void UIGamepadButton::DisableTag(UIGamepadButtonTag tag) {
    activeButtonTags = activeButtonTags & ~tag;
}

void UIGamepadButton::DisableAllTags() {
    activeButtonTags = UIGamepadButtonTag::None;
}

void UIGamepadButton::UnloadStatic() {
    // Goes back to the MainMenu group rather than to None, so the shared state does not carry over
    // the tags set during play.
    activeButtonTags = UIGamepadButtonTag::MainMenu;
}

}  // namespace Lumaris
