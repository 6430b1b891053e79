#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/particles/UIParticleSettings.h"

namespace Lumaris::UI::Particle {

// One screen-space particle, moved by its emitter each frame.
class UIParticle : public Engine::Behaviour {
public:
    void Awake() override;

    // Starts the particle as if it had been born `timeSpend` seconds ago at `position`.
    void Init(const UIParticleSettings& particleSettings, float timeSpend, const Engine::Vector2& position,
              const Engine::Vector2& normalizedVelocity);
    // Moves the particle one frame on; true once it is dead.
    bool Tick();

    bool IsActive() const { return gameObject()->activeSelf(); }
    const UIParticleSettings* Settings() const { return settings; }
    Engine::Vector2 Size() const;
    Engine::Vector2 AnchoredPosition() const;
    Engine::Vector3 EulerAngles() const;
    Engine::Color32 Color() const;
    const Engine::Vector2& Velocity() const { return velocity; }

private:
    void SetSize(const Engine::Vector2& size);
    void SetColor(const Engine::Color& color);

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RectTransform> rect;
    double spawnTime = 0.0;
    float lifetime = 1.0f;
    Engine::Color32 startColor;
    Engine::Vector2 startSize{0.0f};
    Engine::Vector2 velocity{0.0f};
    float dumping = 0.0f;
    Engine::Vector3 angularVelocity{0.0f};
    const UIParticleSettings* settings = nullptr;
};

}  // namespace Lumaris::UI::Particle
