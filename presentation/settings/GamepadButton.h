#pragma once

#include "engine/scene/Ref.h"
#include "presentation/settings/IGamepadButton.h"
#include "presentation/settings/SettingsButtonBase.h"

namespace Lumaris {

// A single settings button as a gamepad entry; left and right do nothing.
class GamepadButton : public IGamepadButton {
public:
    explicit GamepadButton(SettingsButtonBase* settingsButton) : button(settingsButton) {}

    void Select() override;
    void Deselect() override;
    void OnLeftButtonPressed() override {}
    void OnRightButtonPressed() override {}
    void OnClick() override;

    SettingsButtonBase* Button() const { return button.Get(); }

private:
    Engine::Ref<SettingsButtonBase> button;
};

}  // namespace Lumaris
