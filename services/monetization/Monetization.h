/*
 * Keeps one process-wide set of monetization flags and a pointer to the settings they came from.
 * Before Init runs, the flags are false and the pointer is null, so readers must cope with both.
 */
#pragma once

#include "services/monetization/MonetizationSettings.h"

namespace Lumaris {

// The run-time monetization flags the ads code reads everywhere; set once at start-up.
class Monetization {
public:
    static void Init(const MonetizationSettings* settings);
    static void UpdateData(const MonetizationSettings& settings);

    static bool IsActive() { return isActive; }
    static void SetIsActive(bool value) { isActive = value; }
    static bool DebugMode() { return debugMode; }
    static void SetDebugMode(bool value) { debugMode = value; }
    static bool VerboseLogging() { return verboseLogging; }
    static void SetVerboseLogging(bool value) { verboseLogging = value; }
    static const MonetizationSettings* Settings() { return settings; }
    // Swaps the pointer alone; the flags keep their values until UpdateData is called.
    static void SetSettings(const MonetizationSettings* value) { settings = value; }

    static void UnloadStatic();

private:
    static inline bool isActive = false;
    static inline bool debugMode = false;
    static inline bool verboseLogging = false;
    // Not owned: the record must outlive its use here, or be dropped through UnloadStatic.
    static inline const MonetizationSettings* settings = nullptr;
};

}  // namespace Lumaris
