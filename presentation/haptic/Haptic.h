#pragma once

#include <memory>
#include <string>

#include "core/callbacks/SimpleCallbacks.h"
#include "presentation/haptic/BaseHapticWrapper.h"
#include "presentation/haptic/HapticData.h"
#include "presentation/haptic/HapticPattern.h"
#include "presentation/haptic/HapticSave.h"

namespace Lumaris {

// Vibration service: one-shots and registered patterns, behind one saved on/off switch.
class Haptic {
public:
    static const HapticData HAPTIC_LIGHT;
    static const HapticData HAPTIC_MEDIUM;
    static const HapticData HAPTIC_HARD;
    static const HapticPattern PATTERN_LIGHT;

    static void Init();

    static bool IsActive() { return isActive; }
    // Saves the switch and raises StateChanged.
    static void SetIsActive(bool active);
    static bool IsInitialized() { return isInitialized; }
    static bool VerboseLogging() { return verboseLogging; }
    static void EnableVerboseLogging() { verboseLogging = true; }

    static void Play(const HapticData& data);
    // Nothing while switched off or for a duration of 0 or less.
    static void Play(float duration, float intensity = 1.0f);
    static void Play(const HapticPattern& pattern);
    static void Play(const std::string& patternID);
    static void RegisterPattern(const HapticPattern& pattern);

    // The platform's wrapper, made on first use; null replaces it by none (an unsupported platform).
    static BaseHapticWrapper* Wrapper();
    static void SetWrapper(std::unique_ptr<BaseHapticWrapper> wrapper);

    static void UnloadStatic();

    static SimpleBoolCallback StateChanged;

private:
    static std::unique_ptr<BaseHapticWrapper>& WrapperSlot();

    static bool isActive;
    static bool isInitialized;
    static bool verboseLogging;
    static std::shared_ptr<HapticSave> save;
};

}  // namespace Lumaris
