#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/input/GamepadButtonType.h"
#include "presentation/input/InputType.h"
#include "presentation/input/UIGamepadButtonTag.h"

namespace Lumaris {

// Lets a gamepad button press a UI button: shows the button's glyph while a gamepad is the control
// kind and the button is in focus, and clicks it when that gamepad button goes down while one of its
// tag groups is active. A click switches the active groups (at once by touch; two frames later by
// gamepad, so no button of the next screen fires from the same press).
class UIGamepadButton : public Engine::Behaviour {
public:
    // Frames after a gamepad click at which its tag switch happens.
    static constexpr int TAG_SWITCH_FRAMES = 2;

    GamepadButtonType buttonType = GamepadButtonType::A;
    UIGamepadButtonTag buttonTag = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToDisable = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToEnable = UIGamepadButtonTag::None;
    bool isInFocus = true;
    Engine::Ref<Engine::Image> gamepadButtonIcon;

    GamepadButtonType ButtonType() const { return buttonType; }
    bool IsInFocus() const { return isInFocus; }
    void SetIsInFocus(bool focus) { SetFocus(focus); }
    // A button out of focus keeps its tags but shows no glyph and does not react.
    void SetFocus(bool focus);
    bool IsHighlightActive() const { return isHighlightActive; }
    void StartHighlight();
    void StopHighLight();

    static UIGamepadButtonTag ActiveButtonTags() { return activeButtonTags; }
    static void SetActiveButtonTags(UIGamepadButtonTag tags) { activeButtonTags = tags; }
    static void EnableTag(UIGamepadButtonTag tag);
    static void DisableTag(UIGamepadButtonTag tag);
    static void DisableAllTags();
    static void UnloadStatic();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInputChanged(InputType inputType);
    void OnButtonClicked();
    void RefreshIcon();
    void SwitchTags() const;
    void PlayHighlightLoop();

    bool isHighlightActive = false;
    Engine::Ref<Engine::Button> button;
    TweenCaseHandle highlightScaleCase;
    TweenCaseHandle returnCase;

    inline static UIGamepadButtonTag activeButtonTags = UIGamepadButtonTag::MainMenu;
};

IRONPACT_REFLECT(UIGamepadButton, buttonType, buttonTag, buttonsToDisable, buttonsToEnable, isInFocus,
                 gamepadButtonIcon)

}  // namespace Lumaris
