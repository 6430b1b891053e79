#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

// Drives the effects test scene: three named effects, a "Hit" text and a coin cloud flying to a panel,
// replayed so that any frame shows them.
class EffectsShowcase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> cloudSource;
    Engine::Ref<Engine::RectTransform> coinsPanel;

    void Start() override;
    void Update() override;

private:
    void PlayEffects();

    float nextEffects = 0.0f;
    float nextCloud = 0.0f;
    int landedClouds = 0;
};

}  // namespace Lumaris
