#pragma once

#include <functional>
#include <string>

#include "presentation/haptic/HapticPattern.h"

namespace Lumaris {

// Reaches the platform's vibration device.
class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Init() = 0;
    virtual void Play(float duration = 0.3f, float intensity = 1.0f) = 0;
    virtual void Play(const std::string& patternID) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

protected:
    // "[Haptic]: {message}" in verbose mode only.
    static void Log(const std::string& message);
    // Runs the action; a throw is logged as "[Haptic]: {errorMessage}" and play goes on.
    static void Try(const std::function<void()>& action, const std::string& errorMessage);
};

}  // namespace Lumaris
