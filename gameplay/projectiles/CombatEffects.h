#pragma once

#include <cstdint>

#include "engine/math/Types.h"

namespace Lumaris::Ironpact {

// What the guns and their projectiles show around a shot or a hit.
class CombatEffects {
public:
    // Plays the named particle (by its hash) at a point; a particle that is not registered is skipped.
    static void PlayAt(std::int32_t particleHash, const Engine::Vector3& position);
    // Shakes the game's main camera as a hit does (fade in and out 0.04 s, 0.3 s), if there is one.
    static void ShakeMainCamera(float gain);
};

}  // namespace Lumaris::Ironpact
