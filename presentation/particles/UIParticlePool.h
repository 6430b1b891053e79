#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/particles/UIParticle.h"
#include "presentation/particles/UIParticleSettings.h"

namespace Lumaris::UI::Particle {

// Reused particles under one parent rect: instances of the settings' template, or plain images.
class UIParticlePool {
public:
    UIParticlePool(const UIParticleSettings& settings, Engine::Transform* parent, int capacity);

    // A free particle, activated, or a new one.
    UIParticle* Get();
    int Count() const { return static_cast<int>(particles.size()); }

private:
    UIParticle* Add(bool active);

    const UIParticleSettings& settings;
    Engine::Ref<Engine::Transform> parent;
    std::vector<Engine::Ref<UIParticle>> particles;
};

}  // namespace Lumaris::UI::Particle
