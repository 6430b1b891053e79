#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace Engine {

class Behaviour;

// The phases of one frame, in order. Engine modules and game services hook into them.
enum class FramePhase {
    Input,            // poll devices
    FixedUpdate,      // behaviours' FixedUpdate (each fixed step)
    Physics,          // physics step and its callbacks (each fixed step)
    AfterPhysics,     // tween physics pass (each fixed step)
    Update,           // behaviours' Start and Update
    AfterUpdate,      // tween frame pass
    Routines,         // routines resumed
    LateUpdate,       // behaviours' LateUpdate
    AfterLateUpdate,  // tween late pass, camera placement
    Render,
    EndOfFrame,  // deferred destroys, scene loads
};

// The frame loop. One call of Step runs one frame in the order of FramePhase.
class Runtime {
public:
    // Runs one frame that took `unscaledDelta` seconds of real time.
    static void Step(float unscaledDelta);
    static bool IsInFrame();

    static int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveHook(int id);

    static void SendApplicationFocus(bool hasFocus);
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    // Starts a routine not owned by any behaviour (it runs until it ends or is stopped).
    static RoutineHandle StartRoutine(Routine routine, Behaviour* owner = nullptr);
    static void StopRoutine(RoutineHandle handle);
    static bool IsRoutineRunning(RoutineHandle handle);
    static void StopRoutinesOf(const Behaviour* owner);

    // Destroys every scene, routine and hook and resets the clock (between tests, at exit).
    static void Shutdown();

private:
    friend class Behaviour;
    friend class GameObject;
    static void Register(Behaviour* behaviour);
    static void Unregister(Behaviour* behaviour);
};

}  // namespace Engine
