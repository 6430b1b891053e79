#include "app/BotSteering.h"

#include <glm/geometric.hpp>

#include "engine/input/VirtualInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "presentation/input/Control.h"

namespace Lumaris::Ironpact {
namespace {

// A key per axis is held once the direction leans past 22.5 degrees toward it: eight ways to walk.
constexpr float kKeyLean = 0.38f;
// Far enough from the anchor to leave any dead zone, near enough to stay on the screen.
constexpr float kDragFraction = 0.12f;

}  // namespace

void BotSteering::Steer(const Engine::Vector3& from, const Engine::Vector3& worldDirection) {
    const Engine::Vector3 flat{worldDirection.x, 0.0f, worldDirection.z};
    if (glm::length(flat) < 1e-3f) {
        Release();
        return;
    }
    if (Control::GetInputType() == InputType::UIJoystick) {
        ReleaseKeys();
        SteerByJoystick(from, glm::normalize(flat));
    } else {
        ReleasePointer();
        SteerByKeys(glm::normalize(flat));
    }
}

void BotSteering::Release() {
    ReleaseKeys();
    ReleasePointer();
}

// The keyboard control reads W/S along world z and D/A along world x.
void BotSteering::SteerByKeys(const Engine::Vector3& direction) {
    HoldKey(Engine::KeyCode::W, direction.z > kKeyLean);
    HoldKey(Engine::KeyCode::S, direction.z < -kKeyLean);
    HoldKey(Engine::KeyCode::D, direction.x > kKeyLean);
    HoldKey(Engine::KeyCode::A, direction.x < -kKeyLean);
}

void BotSteering::HoldKey(Engine::KeyCode key, bool hold) {
    bool& held = key == Engine::KeyCode::W   ? up
                 : key == Engine::KeyCode::S ? down
                 : key == Engine::KeyCode::D ? right
                                             : left;
    if (held == hold) {
        return;
    }
    held = hold;
    if (hold) {
        Engine::VirtualInput::KeyDown(key);
    } else {
        Engine::VirtualInput::KeyUp(key);
    }
}

void BotSteering::ReleaseKeys() {
    for (Engine::KeyCode key :
         {Engine::KeyCode::W, Engine::KeyCode::S, Engine::KeyCode::D, Engine::KeyCode::A}) {
        HoldKey(key, false);
    }
}

void BotSteering::SteerByJoystick(const Engine::Vector3& from, const Engine::Vector3& direction) {
    const Engine::Vector2 anchor = Anchor();
    if (!pointerHeld) {
        // The stick's background jumps to where the pointer goes down; the drag starts next frame.
        Engine::VirtualInput::PointerMove(anchor);
        Engine::VirtualInput::PointerDown(anchor);
        pointerHeld = true;
        pointer = anchor;
        return;
    }
    pointer = anchor + ScreenDirection(from, direction) *
                           (kDragFraction * static_cast<float>(Engine::Screen::height()));
    Engine::VirtualInput::PointerMove(pointer);
}

void BotSteering::ReleasePointer() {
    if (pointerHeld) {
        Engine::VirtualInput::PointerUp(pointer);
        pointerHeld = false;
    }
}

Engine::Vector2 BotSteering::Anchor() {
    // Low on the screen, clear of the top bar and the pause button.
    return {Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.3f};
}

Engine::Vector2 BotSteering::ScreenDirection(const Engine::Vector3& from,
                                             const Engine::Vector3& worldDirection) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        return {worldDirection.x, worldDirection.z};
    }
    const Engine::Vector3 start = camera->WorldToScreenPoint(from);
    const Engine::Vector3 end = camera->WorldToScreenPoint(from + worldDirection);
    const Engine::Vector2 along{end.x - start.x, end.y - start.y};
    const float length = glm::length(along);
    return length > 0.0f ? along / length : Engine::Vector2{worldDirection.x, worldDirection.z};
}

}  // namespace Lumaris::Ironpact
