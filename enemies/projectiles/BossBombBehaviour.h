#pragma once

#include <cstdint>

#include "core/tween/TweenHandle.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

// The bomber boss's bomb: spins while it flies, then lands, grows as a warning for `duration` seconds
// and explodes, hurting the player inside `radius`. The thrower only hears of the explosion when it
// still exists; the bomb explodes either way.
class BossBombBehaviour : public Engine::Behaviour {
public:
    static constexpr float SPIN_DEGREES_PER_SECOND = 50.0f;
    static constexpr float PLACED_SCALE = 2.0f;

    const std::int32_t PARTICLE_HIT_HASH;
    const std::int32_t PARTICLE_EXPLOSION_HASH;
    const std::int32_t PARTICLE_EXPLOSION_RADIUS_HASH;

    BossBombBehaviour();

    // `bossEnemyBehaviour` also implements IBombThrower.
    void Initialise(Engine::Behaviour* bossEnemyBehaviour, float explosionDuration, float explosionDamage,
                    float explosionRadius);
    // The end of the throw's flight.
    void OnPlaced();

    void Update() override;
    void OnDestroy() override;

    bool IsPlaced() const { return isPlaced; }
    float Duration() const { return duration; }
    float Damage() const { return damage; }
    float Radius() const { return radius; }

private:
    void Explode();
    bool HurtPlayerInRadius();
    void PlayParticleHere(std::int32_t particleHash, float particleDuration) const;

    bool isPlaced = false;
    float duration = 0.0f;
    float damage = 0.0f;
    float radius = 0.0f;
    Engine::Ref<Engine::Behaviour> bossEnemyBehaviour;
    TweenCaseHandle growCase;
};
IRONPACT_REFLECT(BossBombBehaviour)

}  // namespace Lumaris::Ironpact
