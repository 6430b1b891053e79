/*
 * Offers ring spawning through static calls, so callers need no reference to the controller in the
 * scene. The calls take effect between its Awake and its OnDestroy.
 */
#pragma once

#include <memory>

#include "core/pool/Pool.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "presentation/particles/RingEffectCase.h"

namespace Lumaris {

// Spawns growing, fading rings on the ground from a pool (the exit gate's opening effect).
class RingEffectController : public Engine::Behaviour {
public:
    // Read in Awake to build the pool; a later change does not reach the existing pool.
    Engine::RecordRef<Engine::ObjectTemplate> ringEffectPrefab;
    Engine::Gradient defaultGradient;

    void Awake() override;
    void OnDestroy() override;

    static TweenHandle<RingEffectCase> SpawnEffect(const Engine::Vector3& position, float targetSize,
                                                   float time, Ease::Type easing);
    // The case keeps its own copy of the gradient, so the caller's may go away while the ring
    // grows.
    static TweenHandle<RingEffectCase> SpawnEffect(const Engine::Vector3& position,
                                                   const Engine::Gradient& gradient, float targetSize,
                                                   float time, Ease::Type easing);

private:
    // Does not own the controller; the latest Awake wins.
    static RingEffectController* ringEffectController;
    std::unique_ptr<Pool> ringEffectPool;
};

IRONPACT_REFLECT(RingEffectController, ringEffectPrefab, defaultGradient)

}  // namespace Lumaris
