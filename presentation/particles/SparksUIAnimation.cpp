/*
 * Runs a routine that picks a random free spot, pops a pooled spark there and waits a moment
 * before the next. A spot's active flag doubles as its state: inactive means free, active means
 * taken by a spark. PopSpark takes the spot, and the end of the spark's shrinking tween frees it.
 */
#include "presentation/particles/SparksUIAnimation.h"

#include "core/pool/PoolManager.h"
#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

void SparksUIAnimation::Start() {
    SparkPool();
    // Spots left active in the template would count as taken and get no sparks.
    for (const Engine::Ref<Engine::RectTransform>& position : sparkPositions) {
        if (position) {
            position->gameObject()->SetActive(false);
        }
    }
}

// Builds the pool on first use, so a spark can be popped whether or not Start has run; without a
// prefab the result stays null.
Pool* SparksUIAnimation::SparkPool() {
    if (!sparkPool && sparkPrefab) {
        sparkPool = std::make_unique<Pool>(sparkPrefab.Get(), "UI Spark");
    }
    return sparkPool.get();
}

void SparksUIAnimation::OnDestroy() {
    if (sparkPool) {
        PoolManager::DestroyPool(sparkPool.get());
        sparkPool.reset();
    }
}

void SparksUIAnimation::StartAnimation() {
    // A second routine would double the sparks, and its handle would replace the first, which
    // StopAnimation could then no longer reach.
    if (sparkPositions.empty() || sparksCoroutine.IsRunning()) {
        return;
    }
    sparksCoroutine = StartCoroutine(Sparkle());
}

void SparksUIAnimation::StopAnimation() {
    // Ends just the spawning; sparks already showing finish their tweens and free their spots.
    StopCoroutine(sparksCoroutine);
}

Engine::Routine SparksUIAnimation::Sparkle() {
    while (true) {
        const float wait = Engine::Random::Range(0.2f, 0.5f);
        std::vector<Engine::RectTransform*> free;
        for (const Engine::Ref<Engine::RectTransform>& position : sparkPositions) {
            if (position && !position->gameObject()->activeSelf()) {
                free.push_back(position.Get());
            }
        }
        // With all spots taken this round is skipped. With three free, the index has to be 0 to 2,
        // so Range must exclude its upper bound.
        if (!free.empty()) {
            PopSpark(free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))]);
        }
        co_await Engine::WaitForSeconds{wait};
    }
}

void SparksUIAnimation::PopSpark(Engine::RectTransform* position) {
    Pool* pool = SparkPool();
    Engine::GameObject* spark = pool ? pool->GetPooledObject() : nullptr;
    if (!spark) {
        return;
    }
    // Marks the spot as taken. This comes after the spark check, so a failed pop leaves the spot
    // free.
    position->gameObject()->SetActive(true);
    spark->SetActive(true);
    spark->transform()->SetParent(position->transform(), false);
    spark->transform()->SetLocalPosition(Engine::Vector3(0.0f));
    spark->transform()->SetLocalScale(Engine::Vector3(0.0f));
    spark->transform()->SetLocalRotation(Engine::kIdentityRotation);
    // The tweens end up to 0.9 s later, when the spark or the spot may have been destroyed, so the
    // callbacks hold Refs and test them.
    const Engine::Ref<Engine::GameObject> sparkRef = spark;
    const Engine::Ref<Engine::GameObject> spot = position->gameObject();
    TransformTweenCases::DOScale(spark->transform(), Engine::Random::Range(0.4f, 1.2f), 0.5f)
        .SetEasing(Ease::Type::CircOut)
        .OnComplete([sparkRef, spot] {
            if (!sparkRef) {
                return;
            }
            TransformTweenCases::DOScale(sparkRef->transform(), 0.0f, 0.4f)
                .SetEasing(Ease::Type::CircIn)
                .OnComplete([sparkRef, spot] {
                    if (sparkRef) {
                        sparkRef->SetActive(false);
                        // Detached, so the resting spark does not depend on the spot's object.
                        sparkRef->transform()->SetParent(nullptr);
                    }
                    if (spot) {
                        spot->SetActive(false);
                    }
                });
        });
}

}  // namespace Lumaris
