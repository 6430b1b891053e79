/*
 * Passes the 3D defaults on before starting the controller, since Init builds sources that copy
 * them.
 */
#include "presentation/audio/AudioInitModule.h"

#include "presentation/audio/AudioController.h"

namespace Lumaris {

void AudioInitModule::CreateComponent() {
    AudioController::OverrideDefault3DAudioSettings(maxDistance, spread, rolloffCurve);
    AudioController::Init(audioSettings.Get(), audioSourcesPoolSize);
}

}  // namespace Lumaris
