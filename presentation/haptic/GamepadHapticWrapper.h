#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Routine.h"
#include "presentation/haptic/BaseHapticWrapper.h"
#include "presentation/haptic/GamepadHapticPattern.h"

namespace Lumaris {

// Vibrates the game controller in use with its rumble motors: a one-shot for a time at an amplitude,
// or a registered pattern as a timed sequence of steps. Without a controller nothing happens.
class GamepadHapticWrapper : public BaseHapticWrapper {
public:
    void Init() override;
    void Play(float duration = 0.3f, float intensity = 1.0f) override;
    void Play(const std::string& patternID) override;
    void RegisterPattern(const HapticPattern& pattern) override;

    // Null when no pattern has this ID.
    const GamepadHapticPattern* FindPattern(const std::string& patternID) const;

private:
    static void Rumble(std::int32_t amplitude, std::int64_t milliseconds);
    static Engine::Routine PlaySteps(GamepadHapticPattern pattern);
    void StopPattern();

    std::map<std::int32_t, GamepadHapticPattern> registeredPatterns;
    Engine::RoutineHandle patternRoutine;
};

}  // namespace Lumaris
