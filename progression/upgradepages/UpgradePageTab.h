/*
 * Declares the shared base of the main menu's upgrade tabs, split between fixed behaviour and
 * three hooks. The base decides when to signal, while a subclass finds its page, says whether
 * something can be done there and opens it. Look and colours come from reflected public fields;
 * components and tween handles are private runtime state filled in by Initialise.
 */
#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/input/UIGamepadButton.h"

namespace Lumaris::Ironpact {

// A main menu tab that opens an upgrade page. While something can be done there it turns to the
// notification colour, shows its dot and bobs.
class UpgradePageTab : public Engine::Behaviour {
public:
    static constexpr float NOTIFICATION_COLOR_DURATION = 0.3f;
    static constexpr float NOTIFICATION_COLOR_DELAY = 0.3f;
    // Added to the resting y, so a positive value bobs upwards.
    static constexpr float BOBBING_HEIGHT = 30.0f;
    static constexpr float BOBBING_DURATION = 1.2f;
    static constexpr float DISABLED_ALPHA = 0.5f;

    Engine::Ref<Engine::Image> tabImage;
    Engine::Color defaultColor = Engine::Color::white;
    Engine::Color notificationColor = Engine::Color::white;
    Engine::Color disabledColor = Engine::Color::white;
    // The dot, which is switched on and off as a whole object.
    Engine::Ref<Engine::GameObject> notificationObject;

    void Initialise();
    void OnDestroy() override;

    void OnWindowOpened();
    void OnWindowClosed();
    void Disable();
    void Activate();
    void OnButtonClicked();

    // False until Initialise has run, and again between Disable and Activate.
    bool IsActive() const { return isActive; }
    // Tells whether the movement tween is running, which is not the same as having the dot shown:
    // closing the window stops the bobbing and leaves the dot.
    bool IsBobbing() const { return movementTweenCase.ExistsAndActive(); }
    Engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
    Engine::Button* Button() const { return button.Get(); }
    UIGamepadButton* GamepadButton() const { return gamepadButton.Get(); }

protected:
    // Called from Initialise before the tab becomes active, so it should only look things up.
    virtual void FindPage() = 0;
    // Asked afresh at each opening of the window while the tab is active; the answer is not kept.
    virtual bool IsAnyActionAvailable() const = 0;
    virtual void OpenPage() = 0;

private:
    void StopAnimations();
    void ReturnToPlace() const;
    void SetNotificationShown(bool shown) const;
    void SetTabColor(const Engine::Color& color) const;

    TweenCaseHandle movementTweenCase;
    TweenCaseHandle colorTweenCase;
    // The resting position as it was when Initialise ran.
    Engine::Vector2 defaultAnchoredPosition{0.0f};
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<UIGamepadButton> gamepadButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool isActive = false;
};
IRONPACT_REFLECT(UpgradePageTab, tabImage, defaultColor, notificationColor, disabledColor, notificationObject)

}  // namespace Lumaris::Ironpact
