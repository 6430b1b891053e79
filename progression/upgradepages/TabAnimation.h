#pragma once

#include "core/tween/TweenCaseFunction.h"
#include "engine/math/Types.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris::Ironpact {

// The endless bob of a main menu tab: it eases between its start and its result and, each time it
// arrives, turns round, so it never completes until it is killed.
class TabAnimation : public TweenCaseFunction<Engine::RectTransform, Engine::Vector2> {
public:
    TabAnimation(Engine::RectTransform* rect, Engine::Vector2 result);

    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

}  // namespace Lumaris::Ironpact
