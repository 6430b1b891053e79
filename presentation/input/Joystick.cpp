/*
 * Turns pointer events on a floating stick into a movement vector and keeps the images in step
 * with it. Initialise prepares the images and records the resting position; a press then moves the
 * background under the pointer and sets isActive, drags recompute input, and the release goes
 * through ResetControl. The isActive flag ties these together: it gates OnDrag, blocks hand-over
 * to other controls in Update and serves as the movement state. World-space buttons get the first
 * claim on each press.
 */
#include "presentation/input/Joystick.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"
#include "presentation/input/Control.h"
#include "presentation/ui/WorldSpaceRaycaster.h"

namespace Lumaris {

Engine::Ref<Joystick> Joystick::instance;

namespace {

// Lengths up to this count as zero, which keeps Direction from dividing by zero.
constexpr float MIN_MAGNITUDE = 0.00001f;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void Joystick::Awake() {
    Control::RegisterJoystick(this);
    if (Control::GetInputType() == InputType::UIJoystick) {
        Control::SetControl(this);
    } else if (!Control::IsMovementControlEnabled()) {
        // With another kind in charge the object stays active so that it can catch a touch, unless
        // movement is disabled altogether.
        gameObject()->SetActive(false);
    }
}

void Joystick::Update() {
    // A touch made the joystick the control; the keyboard or a gamepad takes it back when used.
    if (isActive || Control::CurrentControl() != this) {
        return;
    }
    const Engine::Gamepad* gamepad = Engine::Input::currentGamepad();
    if (Engine::Input::keyboardReceivedInput()) {
        Control::ChangeInputType(InputType::Keyboard);
    } else if (gamepad && gamepad->receivedInputThisFrame() && !gamepad->IsAtRest()) {
        Control::ChangeInputType(InputType::Gamepad);
    }
}

void Joystick::OnDestroy() {
    // A later Initialise on another joystick may have replaced the instance; that one must survive
    // this object's destruction.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void Joystick::Initialise(Engine::Canvas* targetCanvas) {
    canvas = targetCanvas;
    instance = this;
    baseRectTransform = GetComponent<Engine::RectTransform>();
    canvasCamera.Reset();
    // The camera stays empty for the other render modes, and the coordinate conversions below
    // receive null then.
    if (targetCanvas &&
        targetCanvas->effectiveRenderMode() == Engine::Canvas::RenderMode::ScreenSpaceCamera) {
        canvasCamera = targetCanvas->rootCanvas()->worldCamera;
    }
    if (Engine::RectTransform* background = BackgroundRect()) {
        // OnDrag measures from the background's position, so the pivot has to sit at its centre.
        background->SetPivot({0.5f, 0.5f});
    }
    if (Engine::RectTransform* handle = HandleRect()) {
        handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        handle->SetPivot({0.5f, 0.5f});
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
    isActive = false;

    isTutorialDisplayed = useTutorial;
    if (Engine::Behaviour* animator = joystickAnimator.Get()) {
        animator->SetEnabled(useTutorial);
    }
    if (Engine::GameObject* hand = hintHand.Get()) {
        hand->SetActive(useTutorial);
    }

    ApplyColors(backgroundDisableColor, handleDisableColor);
    if (Engine::RectTransform* background = BackgroundRect()) {
        // Stored before any press moves the background; ResetControl puts it back here.
        defaultAnchoredPosition = background->anchoredPosition();
    }
    SetGlowAngle(0.0f);
}

void Joystick::OnPointerDown(Engine::PointerEventData& eventData) {
    if (Control::CurrentControl() != this) {
        Control::ChangeInputType(InputType::UIJoystick);  // touch or the mouse took over
    }
    if (Engine::RectTransform* background = BackgroundRect()) {
        background->gameObject()->SetActive(true);
    }
    // A press that hits a world-space button belongs to that button: isActive stays false, so
    // later drags are ignored, and OnPointerUp still passes the release on.
    canDrag = !WorldSpaceRaycaster::Raycast(eventData);
    if (!canDrag) {
        return;
    }
    if (isTutorialDisplayed) {
        EndTutorial();
    }
    MoveBackgroundTo(eventData.position);
    ApplyColors(backgroundActiveColor, handleActiveColor);
    // Must be set before OnDrag, which returns at once while the joystick is inactive. Listeners
    // of the callback run before this press's input is computed.
    isActive = true;
    onMovementInputActivated.Invoke();
    // The background has already moved, so input is measured from its new centre and the press
    // itself gives little or no deflection.
    OnDrag(eventData);
}

void Joystick::OnDrag(Engine::PointerEventData& eventData) {
    Engine::RectTransform* background = BackgroundRect();
    if (!isActive || !canDrag || !background) {
        return;
    }
    const Engine::Vector2 centre = Engine::RectTransformUtility::WorldToScreenPoint(
        canvasCamera.Get(), background->transform()->position());
    const Engine::Vector2 radius = background->rect().size() * 0.5f;
    const float scaleFactor = canvas ? canvas->effectiveScaleFactor() : 1.0f;
    // The radius is in canvas units, the pointer in screen pixels. For a background 200 wide and a
    // scale factor of 2, radius is 100 and scale 200; a finger 100 pixels right of the centre
    // gives input.x 0.5, and with handleRange 1 the handle moves 50 units.
    const Engine::Vector2 scale = radius * scaleFactor;
    if (scale.x == 0.0f || scale.y == 0.0f) {
        input = Engine::Vector2(0.0f);  // a background with no size gives no movement
    } else {
        input = (eventData.position - centre) / scale;
    }

    const float magnitude = glm::length(input);
    if (magnitude <= deadZone) {
        input = Engine::Vector2(0.0f);
    } else if (magnitude > 1.0f) {
        // Beyond the rim the direction is kept and the length cut to 1: (1.2, 0.9) has length 1.5
        // and becomes (0.8, 0.6).
        input = Direction(input);
    }
    if (Engine::RectTransform* handle = HandleRect()) {
        handle->SetAnchoredPosition({input.x * radius.x * handleRange, input.y * radius.y * handleRange});
    }
    // Right is 0 degrees and up is 90; zero input also gives 0.
    SetGlowAngle(std::atan2(input.y, input.x) * Engine::Mathf::Rad2Deg);
}

void Joystick::OnPointerUp(Engine::PointerEventData& eventData) {
    WorldSpaceRaycaster::OnPointerUp(eventData);
    // A press that went to a world-space button never activated the stick, so there is nothing to
    // reset.
    if (isActive) {
        isActive = false;
        ResetControl();
    }
}

// Drops the strength of the deflection: an input of (0.5, 0) comes out as (1, 0, 0). Input() still
// gives the partial value.
Engine::Vector3 Joystick::MovementInput() const {
    const Engine::Vector2 direction = Direction(input);
    return {direction.x, 0.0f, direction.y};
}

void Joystick::EnableMovementControl() {
    gameObject()->SetActive(true);
}

void Joystick::DisableMovementControl() {
    gameObject()->SetActive(false);
    isActive = false;
    ResetControl();
}

// Returns the stick to rest. It also ends a drag in progress: with isActive false, further drag
// events of the same finger do nothing until a new press.
void Joystick::ResetControl() {
    isActive = false;
    ApplyColors(backgroundDisableColor, handleDisableColor);
    if (Engine::RectTransform* background = BackgroundRect()) {
        background->SetAnchoredPosition(defaultAnchoredPosition);
        // At rest the background is shown just when useTutorial is set; OnPointerDown switches it
        // on again.
        background->gameObject()->SetActive(useTutorial);
    }
    input = Engine::Vector2(0.0f);
    if (Engine::RectTransform* handle = HandleRect()) {
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
    SetGlowAngle(0.0f);
}

void Joystick::HideVisuals() {
    // The flag matters beyond this call: ApplyColors runs at every press and reset and would
    // otherwise bring the images back.
    hideVisualsActive = true;
    for (Engine::Image* image : {backgroundImage.Get(), handleImage.Get()}) {
        if (image) {
            image->SetAlpha(0.0f);
        }
    }
}

void Joystick::ShowVisuals() {
    hideVisualsActive = false;
    for (Engine::Image* image : {backgroundImage.Get(), handleImage.Get()}) {
        if (image) {
            image->SetAlpha(1.0f);
        }
    }
}

Engine::Vector2 Joystick::Direction(const Engine::Vector2& value) {
    const float magnitude = glm::length(value);
    return magnitude > MIN_MAGNITUDE ? value / magnitude : Engine::Vector2(0.0f);
}

void Joystick::EndTutorial() {
    if (Engine::Behaviour* animator = joystickAnimator.Get()) {
        animator->SetEnabled(false);
    }
    if (Engine::GameObject* hand = hintHand.Get()) {
        hand->SetActive(false);
    }
    isTutorialDisplayed = false;
}

void Joystick::MoveBackgroundTo(const Engine::Vector2& screenPoint) {
    Engine::RectTransform* background = BackgroundRect();
    Engine::RectTransform* base = baseRectTransform.Get();
    if (!background || !base) {
        return;
    }
    // A failed conversion falls back to the local origin of the base.
    const Engine::Vector2 localPoint = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                           *base, screenPoint, canvasCamera.Get())
                                           .value_or(Engine::Vector2(0.0f));
    const Engine::Vector2 size = base->rect().size();
    // Converts a point relative to the base's pivot into an offset from the background's anchor.
    // With a base of 1000 by 800, pivot (0.5, 0.5) and anchorMax (0, 0), the local point (0, 0)
    // becomes (500, 400).
    background->SetAnchoredPosition(localPoint - background->anchorMax() * size + base->pivot() * size);
}

// The alpha of the given colours is ignored; both images take VisibleAlpha, which is 0 while
// hidden and otherwise the alpha of backgroundDisableColor.
void Joystick::ApplyColors(const Engine::Color& background, const Engine::Color& handle) {
    const float alpha = VisibleAlpha();
    if (Engine::Image* image = backgroundImage.Get()) {
        image->SetColor(WithAlpha(background, alpha));
    }
    if (Engine::Image* image = handleImage.Get()) {
        image->SetColor(WithAlpha(handle, alpha));
    }
}

void Joystick::SetGlowAngle(float degrees) {
    if (Engine::RectTransform* glow = glowImage.Get()) {
        glow->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
}

Engine::RectTransform* Joystick::BackgroundRect() const {
    Engine::Image* image = backgroundImage.Get();
    return image ? image->rectTransform() : nullptr;
}

Engine::RectTransform* Joystick::HandleRect() const {
    Engine::Image* image = handleImage.Get();
    return image ? image->rectTransform() : nullptr;
}

}  // namespace Lumaris
