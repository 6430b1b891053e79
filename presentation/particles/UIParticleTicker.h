#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "presentation/particles/UIParticle.h"

namespace Lumaris::UI::Particle {

// The per-frame step shared by the emitter and the trail.
class UIParticleTicker {
public:
    // Ticks every live particle in order; dead ones leave the list and go back to their pool.
    static void TickAndReclaim(std::vector<Engine::Ref<UIParticle>>& particles);
};

}  // namespace Lumaris::UI::Particle
