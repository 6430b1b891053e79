#pragma once

#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

// Random sparkles on a UI element: every 0.2 to 0.5 s a spark pops up at a free spot and fades away.
class SparksUIAnimation : public Engine::Behaviour {
public:
    Engine::RecordRef<Engine::ObjectTemplate> sparkPrefab;
    std::vector<Engine::Ref<Engine::RectTransform>> sparkPositions;

    void Start() override;
    void OnDestroy() override;

    void StartAnimation();
    void StopAnimation();
    bool IsAnimating() const { return sparksCoroutine.IsRunning(); }

private:
    Engine::Routine Sparkle();
    void PopSpark(Engine::RectTransform* position);
    Pool* SparkPool();

    std::unique_ptr<Pool> sparkPool;
    Engine::RoutineHandle sparksCoroutine;
};

IRONPACT_REFLECT(SparksUIAnimation, sparkPrefab, sparkPositions)

}  // namespace Lumaris
