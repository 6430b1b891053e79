#pragma once

#include <cstdint>

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "core/utils/DuoVector3.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/util/StringHash.h"

namespace Lumaris::Ironpact {

// A thrown grenade: flies a ballistic arc to its target, rolls for half a second and bursts, hurting
// the player's character and every enemy in its radius alike. A sphere on the ground warns of the blast.
class GrenadeBehavior : public Engine::Behaviour {
public:
    static constexpr float FUSE_AFTER_LANDING = 0.5f;
    static constexpr float MAX_LANDING_SPEED = 100.0f;

    float angle = 45.0f;  // degrees above the ground, strictly between 0 and 90
    float gravity = 150.0f;
    DuoVector3 angularVelocityDuo;
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<Engine::MeshRenderer> sphereRenderer;
    float explosionRadius = 2.0f;
    Engine::Color startColor{1.0f, 0.2f, 0.15f, 0.0f};
    Engine::Color endColor{1.0f, 0.1f, 0.05f, 0.45f};
    Ease::Type easing = Ease::Type::Linear;

    void Awake() override;
    std::string MissingReference() const override;
    void OnDisable() override;

    void Throw(const Engine::Vector3& startPosition, const Engine::Vector3& targetPosition, float damage);

    float Duration() const { return duration; }
    const Engine::Vector3& AngularVelocity() const { return angularVelocity; }

private:
    Engine::Routine Flight(Engine::Vector3 start, Engine::Vector3 target);
    void ShowDangerZone();
    void Explode();

    std::int32_t explosionParticleHash = 0;
    std::int32_t explosionDecalParticleHash = 0;
    Engine::Vector3 angularVelocity{0.0f};
    float duration = 0.0f;
    float damage = 0.0f;
    TweenCaseHandle sphereColorCase;
    TweenCaseHandle sphereScaleCase;
};
IRONPACT_REFLECT(GrenadeBehavior, angle, gravity, angularVelocityDuo, rb, sphereRenderer, explosionRadius,
                 startColor, endColor, easing)

}  // namespace Lumaris::Ironpact
