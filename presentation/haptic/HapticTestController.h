/*
 * Declares a component whose methods take no arguments, so buttons can call them directly.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "presentation/haptic/HapticHandler.h"

namespace Lumaris {

// The vibration test scene's buttons.
class HapticTestController : public Engine::Behaviour {
public:
    // Reflected, so its settings can come from data; PlayLong uses it.
    HapticHandler longHapticHandler;

    void Play();
    void PlayLong();
    void PlayLight();
    void PlayMedium();
    void PlayHard();
    void PlayPattern();
};

IRONPACT_REFLECT(HapticTestController, longHapticHandler)

}  // namespace Lumaris
