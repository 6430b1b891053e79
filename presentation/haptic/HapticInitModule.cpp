/*
 * Verbose logging goes on before Haptic::Init, so start-up messages are logged too.
 */
#include "presentation/haptic/HapticInitModule.h"

#include "presentation/haptic/Haptic.h"

namespace Lumaris {

void HapticInitModule::CreateComponent() {
    if (verboseLogging) {
        Haptic::EnableVerboseLogging();
    }
    Haptic::Init();
}

}  // namespace Lumaris
