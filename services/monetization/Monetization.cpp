/*
 * Fills and resets the shared monetization flags. They are copied out of the settings record, so a
 * later change to the record shows up after another UpdateData call.
 */
#include "services/monetization/Monetization.h"

namespace Lumaris {

void Monetization::Init(const MonetizationSettings* newSettings) {
    settings = newSettings;
    // A null record replaces the pointer but leaves the three flags as they were.
    if (settings) {
        UpdateData(*settings);
    }
}

void Monetization::UpdateData(const MonetizationSettings& newSettings) {
    isActive = newSettings.isModuleActive;
    debugMode = newSettings.debugMode;
    verboseLogging = newSettings.verboseLogging;
}

void Monetization::UnloadStatic() {
    isActive = debugMode = verboseLogging = false;
    settings = nullptr;
}

}  // namespace Lumaris
