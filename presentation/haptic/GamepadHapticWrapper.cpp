/*
 * Plays vibrations on the current gamepad, either as a single rumble or as a routine that walks a
 * converted pattern. Patterns are converted once at registration and looked up by the hash of
 * their ID. Both Play overloads stop the running routine first, so at most one pattern sequence
 * drives the motors.
 */
#include "presentation/haptic/GamepadHapticWrapper.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Runtime.h"
#include "engine/util/StringHash.h"

namespace Lumaris {

void GamepadHapticWrapper::Init() {
    // Registered patterns are lost here, so registration has to follow Init.
    registeredPatterns.clear();
    StopPattern();
    Try([] { Log("Module is Initialized!"); }, "Failed to Initialize haptic module!");
}

void GamepadHapticWrapper::Play(float duration, float intensity) {
    Try(
        [&] {
            Log(Engine::Format("Play method invoked (Duration: {0}; Intensity: {1})!", duration, intensity));
            // Otherwise the next step of a running pattern would override this one-shot.
            StopPattern();
            Rumble(GamepadHapticPattern::Amplitude(intensity), GamepadHapticPattern::Milliseconds(duration));
        },
        "Failed to play haptic!");
}

void GamepadHapticWrapper::Play(const std::string& patternID) {
    const GamepadHapticPattern* pattern = FindPattern(patternID);
    // An unknown ID returns before StopPattern, so a pattern already running goes on.
    if (!pattern) {
        return;
    }
    Try(
        [&] {
            Log(Engine::Format("Play method invoked (PatternID: {0})!", patternID));
            StopPattern();
            // The routine takes its pattern by value, so it keeps its own copy even if the
            // registry is cleared while it waits.
            patternRoutine = Engine::Runtime::StartRoutine(PlaySteps(*pattern));
        },
        Engine::Format("Failed to play pattern with ID: {0}!", patternID));
}

void GamepadHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    const std::int32_t hash = Engine::StringHash::Of(pattern.ID);
    // The first pattern under an ID stays; registering the ID again changes nothing.
    if (registeredPatterns.contains(hash)) {
        return;
    }
    registeredPatterns.emplace(hash, GamepadHapticPattern::Convert(pattern));
    Log(Engine::Format("Pattern with ID: {0} is registered!", pattern.ID));
}

const GamepadHapticPattern* GamepadHapticWrapper::FindPattern(const std::string& patternID) const {
    const auto found = registeredPatterns.find(Engine::StringHash::Of(patternID));
    return found != registeredPatterns.end() ? &found->second : nullptr;
}

void GamepadHapticWrapper::Rumble(std::int32_t amplitude, std::int64_t milliseconds) {
    Engine::Gamepad* gamepad = Engine::Input::currentGamepad();
    if (!gamepad || milliseconds <= 0) {
        return;
    }
    // Maps 1..255 to a strength of at most 1: 128 gives about 0.5. Both motors get the same value.
    const float strength = static_cast<float>(amplitude) / 255.0f;
    // The gamepad takes an int, so a longer 64-bit time is capped and can't overflow.
    const auto duration =
        static_cast<int>(std::min<std::int64_t>(milliseconds, std::numeric_limits<int>::max()));
    gamepad->Rumble(strength, strength, duration);
}

// Each step holds the motors for its time; a silent step (amplitude 0) stops them.
Engine::Routine GamepadHapticWrapper::PlaySteps(GamepadHapticPattern pattern) {
    // The gamepad is looked up at each step, and the wait runs without one too, so a controller
    // connected midway joins at the right point of the pattern.
    for (std::size_t i = 0; i < pattern.Pattern.size(); ++i) {
        const std::int64_t milliseconds = pattern.Pattern[i];
        if (pattern.Amplitudes[i] > 0) {
            Rumble(pattern.Amplitudes[i], milliseconds);
        } else if (Engine::Gamepad* gamepad = Engine::Input::currentGamepad()) {
            gamepad->Rumble(0.0f, 0.0f, 0);
        }
        co_await Engine::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
    }
}

void GamepadHapticWrapper::StopPattern() {
    // Ends the step sequence but sends nothing to the motors. The handle may be empty, as on the
    // first Init.
    Engine::Runtime::StopRoutine(patternRoutine);
    patternRoutine = {};
}

}  // namespace Lumaris
