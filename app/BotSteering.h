#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"

namespace Lumaris::Ironpact {

// The input bot's hand on the controls in use: W/A/S/D held for the keyboard control, or a pointer held
// down on the game screen and dragged for the floating joystick. Nothing held means standing still.
class BotSteering {
public:
    // Walks along `worldDirection` (flat; zero stands still), seen from `from`.
    void Steer(const Engine::Vector3& from, const Engine::Vector3& worldDirection);
    void Release();

private:
    void SteerByKeys(const Engine::Vector3& direction);
    void SteerByJoystick(const Engine::Vector3& from, const Engine::Vector3& direction);
    void HoldKey(Engine::KeyCode key, bool down);
    void ReleaseKeys();
    void ReleasePointer();
    static Engine::Vector2 Anchor();
    // The screen direction of a world direction at `from`, through the main camera.
    static Engine::Vector2 ScreenDirection(const Engine::Vector3& from,
                                           const Engine::Vector3& worldDirection);

    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool pointerHeld = false;
    Engine::Vector2 pointer{0.0f};
};

}  // namespace Lumaris::Ironpact
