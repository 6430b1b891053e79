#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Effect-specific work on an effect template, told when the effect is played and when it has ended.
class ParticleBehaviour : public Engine::Behaviour {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

}  // namespace Lumaris
