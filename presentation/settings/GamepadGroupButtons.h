#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "presentation/settings/IGamepadButton.h"
#include "presentation/settings/SettingsButtonBase.h"

namespace Lumaris {

// A row of settings buttons as one gamepad entry: left and right move within the row, without wrapping.
class GamepadGroupButtons : public IGamepadButton {
public:
    explicit GamepadGroupButtons(std::vector<Engine::Ref<SettingsButtonBase>> groupButtons)
        : buttons(std::move(groupButtons)) {}

    void Select() override;
    void Deselect() override;
    void OnLeftButtonPressed() override;
    void OnRightButtonPressed() override;
    void OnClick() override;

    int ButtonIndex() const { return buttonIndex; }
    int Count() const { return static_cast<int>(buttons.size()); }

private:
    // Null for an empty row or a button that is gone.
    SettingsButtonBase* Current() const;
    void MoveTo(int index);

    std::vector<Engine::Ref<SettingsButtonBase>> buttons;
    int buttonIndex = 0;
};

}  // namespace Lumaris
