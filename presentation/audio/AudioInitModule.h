/*
 * Carries the audio start-up settings as reflected data and hands them to the audio controller
 * when the module is run.
 */
#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/MathJson.h"
#include "engine/reflect/Reflect.h"
#include "presentation/audio/AudioClips.h"

namespace Lumaris {

// Start-up module of the audio service.
class AudioInitModule : public InitModule {
public:
    Engine::RecordRef<AudioClips> audioSettings;
    // The starting size, not a limit: the pool grows when every source is busy.
    int audioSourcesPoolSize = 4;
    float maxDistance = 30.0f;
    float spread = 180.0f;
    // Same curve and distances as the controller's own defaults, which these values replace at
    // start-up.
    Engine::AnimationCurve rolloffCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    std::string ModuleName() const override { return "Audio Controller"; }
    void CreateComponent() override;
};

IRONPACT_REFLECT(AudioInitModule, audioSettings, audioSourcesPoolSize, maxDistance, spread, rolloffCurve)

}  // namespace Lumaris
