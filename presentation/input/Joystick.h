#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/input/IControlBehavior.h"

namespace Lumaris {

// The floating on-screen stick: the background jumps to where the finger (or the mouse) goes down and
// the handle follows the drag inside it. Any deflection outside the dead zone moves at full speed. Beside
// a keyboard or gamepad control it waits unseen and becomes the control at a touch; using the keyboard or
// a gamepad again hands back.
class Joystick : public Engine::Behaviour,
                 public IControlBehavior,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler {
public:
    static Joystick* Instance() { return instance.Get(); }

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> handleImage;
    Engine::Ref<Engine::RectTransform> glowImage;  // optional; turned to point along the input
    Engine::Color backgroundActiveColor = Engine::Color::white;
    Engine::Color backgroundDisableColor = Engine::Color::white;
    Engine::Color handleActiveColor = Engine::Color::white;
    Engine::Color handleDisableColor = Engine::Color::white;
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    bool useTutorial = false;
    Engine::Ref<Engine::GameObject> hintHand;
    // The hint animation on the joystick's object; switched off at the first press.
    Engine::Ref<Engine::Behaviour> joystickAnimator;

    // Called by the in-game screen with the canvas the joystick sits on.
    void Initialise(Engine::Canvas* canvas);

    // The raw deflection, each axis within -1..1.
    Engine::Vector2 Input() const { return input; }
    bool IsLookInputNonZero() const { return false; }
    Engine::Vector3 LookInput() const { return Engine::Vector3(0.0f); }
    bool IsActive() const { return isActive; }
    bool IsTutorialDisplayed() const { return isTutorialDisplayed; }
    void HideVisuals();
    void ShowVisuals();

    // Unit length outside the dead zone, else zero.
    Engine::Vector3 MovementInput() const override;
    // True while a finger is down on the joystick, even inside the dead zone.
    bool IsMovementInputNonZero() const override { return isActive; }
    void EnableMovementControl() override;
    void DisableMovementControl() override;
    void ResetControl() override;
    SimpleCallback& OnMovementInputActivated() override { return onMovementInputActivated; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Engine::Vector2 Direction(const Engine::Vector2& value);
    void EndTutorial();
    void MoveBackgroundTo(const Engine::Vector2& screenPoint);
    void ApplyColors(const Engine::Color& background, const Engine::Color& handle);
    float VisibleAlpha() const { return hideVisualsActive ? 0.0f : backgroundDisableColor.a; }
    void SetGlowAngle(float degrees);
    Engine::RectTransform* BackgroundRect() const;
    Engine::RectTransform* HandleRect() const;

    static Engine::Ref<Joystick> instance;

    Engine::Ref<Engine::RectTransform> baseRectTransform;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Camera> canvasCamera;
    Engine::Vector2 input{0.0f};
    Engine::Vector2 defaultAnchoredPosition{0.0f};
    bool isActive = false;
    bool canDrag = false;
    bool isTutorialDisplayed = false;
    bool hideVisualsActive = false;
    SimpleCallback onMovementInputActivated;
};

IRONPACT_REFLECT(Joystick, backgroundImage, handleImage, glowImage, backgroundActiveColor,
                 backgroundDisableColor, handleActiveColor, handleDisableColor, handleRange, deadZone,
                 useTutorial, hintHand, joystickAnimator)

}  // namespace Lumaris
