/*
 * Replays the effects on two separate timers, one for the named effects with the hit text and one
 * for the coin cloud. Both timers begin at 0, so the first Update is already due, right after the
 * round played by Start.
 */
#include "presentation/particles/testscene/EffectsShowcase.h"

#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"
#include "engine/util/Format.h"
#include "engine/util/StringHash.h"
#include "presentation/floating/FloatingCloud.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris {

namespace {

constexpr float kEffectsPeriod = 0.4f;
constexpr float kCloudPeriod = 1.5f;

}  // namespace

void EffectsShowcase::Start() {
    PlayEffects();
}

void EffectsShowcase::PlayEffects() {
    const std::pair<const char*, Engine::Vector3> effects[] = {{"Upgrade", {-4.5f, 0.2f, 0.0f}},
                                                               {"Bomber Explosion", {0.0f, 0.5f, -0.5f}},
                                                               {"Lava Hit", {4.5f, 0.8f, 0.0f}}};
    for (const auto& [name, position] : effects) {
        // An effect that could not be played comes back empty and is skipped, while the rest of
        // the round goes on.
        if (auto effect = ParticlesController::PlayParticle(Engine::StringHash::Of(name))) {
            effect->SetPosition(position);
        }
    }
    FloatingTextController::SpawnFloatingText("Hit", {0.0f, 1.5f, -1.5f}, "128", 1.5f, Engine::Color::yellow);
}

void EffectsShowcase::Update() {
    const auto now = static_cast<float>(Engine::Time::time);
    if (now >= nextEffects) {
        // Counted from the present, so a long frame causes one replay and not several.
        nextEffects = now + kEffectsPeriod;
        PlayEffects();
    }
    // The timer stays put while either rect is unset, so the cloud leaves as soon as both are
    // given.
    if (now >= nextCloud && cloudSource && coinsPanel) {
        nextCloud = now + kCloudPeriod;
        // The callback captures `this` and counts landings, so the showcase must still exist when
        // the cloud arrives.
        FloatingCloud::SpawnCurrency("Coins", cloudSource.Get(), coinsPanel.Get(), 12, "", [this] {
            Engine::Debug::Log(
                Engine::Format("[Effects Test]: coin cloud {0} reached the panel", ++landedClouds));
        });
    }
}

}  // namespace Lumaris
