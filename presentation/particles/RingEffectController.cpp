/*
 * Serves static spawn calls from the one controller that registered itself in Awake. A spawn takes
 * a ring from its pool, places it and hands it to a RingEffectCase tween, which deactivates it at
 * the end. Without a controller, a pool or a ring the caller gets an empty handle.
 */
#include "presentation/particles/RingEffectController.h"

#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

RingEffectController* RingEffectController::ringEffectController = nullptr;

void RingEffectController::Awake() {
    ringEffectController = this;
    if (const Engine::ObjectTemplate* prefab = ringEffectPrefab.Get()) {
        ringEffectPool = std::make_unique<Pool>(prefab, prefab->name());
    }
}

void RingEffectController::OnDestroy() {
    if (ringEffectPool) {
        // The manager needs the pool still alive, so it is told before the pointer is reset.
        PoolManager::DestroyPool(ringEffectPool.get());
        ringEffectPool.reset();
    }
    // Another controller may have taken over in its own Awake; its registration must stay.
    if (ringEffectController == this) {
        ringEffectController = nullptr;
    }
}

TweenHandle<RingEffectCase> RingEffectController::SpawnEffect(const Engine::Vector3& position,
                                                              float targetSize, float time,
                                                              Ease::Type easing) {
    // Checked here as well as in the other form, since the default gradient is read from the
    // instance.
    if (!ringEffectController) {
        return {};
    }
    return SpawnEffect(position, ringEffectController->defaultGradient, targetSize, time, easing);
}

TweenHandle<RingEffectCase> RingEffectController::SpawnEffect(const Engine::Vector3& position,
                                                              const Engine::Gradient& gradient,
                                                              float targetSize, float time,
                                                              Ease::Type easing) {
    Pool* pool = ringEffectController ? ringEffectController->ringEffectPool.get() : nullptr;
    Engine::GameObject* ring = pool ? pool->GetPooledObject() : nullptr;
    if (!ring) {
        return {};
    }
    ring->transform()->SetPosition(position);
    // A reused ring still has the full size of its last run and would show it until the first
    // tween step.
    ring->transform()->SetLocalScale(Engine::Vector3(0.0f));
    ring->SetActive(true);
    auto ringCase = std::make_shared<RingEffectCase>(ring, targetSize, gradient);
    ringCase->SetDuration(time).SetEasing(easing);
    return Tween::StartTween(std::move(ringCase));
}

}  // namespace Lumaris
