#pragma once

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/input/UIGamepadButton.h"

namespace Lumaris {

// The on-screen fire button: held by a finger (or its gamepad button) while the guns should fire, with a
// radial fill on its first child that the reloading guns drive.
class AttackButtonBehavior : public Engine::Button {
public:
    static bool IsButtonPressed() { return isButtonPressed; }
    // Sets the reload fill (0 to 1) of the attack button, when there is one.
    static void SetReloadFill(float t);
    inline static SimpleBoolCallback onStatusChanged;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    static void UnloadStatic();

private:
    static void SetPressed(bool pressed);
    // The button can be held only while it is on screen.
    bool IsShown() const;

    Engine::Ref<Engine::Image> radialFillImage;
    Engine::Ref<UIGamepadButton> uiGamepadButton;

    inline static Engine::Ref<AttackButtonBehavior> instance;
    inline static bool isButtonPressed = false;
};

}  // namespace Lumaris
