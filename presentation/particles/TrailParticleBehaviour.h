#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "presentation/particles/ParticleBehaviour.h"

namespace Lumaris {

// Clears the effect's trails when it ends, so a reused effect never draws a streak from its last place.
class TrailParticleBehaviour : public ParticleBehaviour {
public:
    std::vector<Engine::Ref<Engine::TrailRenderer>> trails;

    void OnParticleActivated() override {}
    void OnParticleDisabled() override;
};

IRONPACT_REFLECT(TrailParticleBehaviour, trails)

}  // namespace Lumaris
