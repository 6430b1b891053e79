#pragma once

namespace Lumaris {

// One entry of the settings list as the gamepad walks it.
class IGamepadButton {
public:
    virtual ~IGamepadButton() = default;

    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void OnLeftButtonPressed() = 0;
    virtual void OnRightButtonPressed() = 0;
    virtual void OnClick() = 0;
};

}  // namespace Lumaris
