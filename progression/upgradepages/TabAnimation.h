#pragma once

#include "core/tween/TweenCaseFunction.h"
#include "engine/math/Types.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris::Ironpact {

// A menu tab bobbing between where it stood and the result for as long as the case lives: each time the
// progress reaches the end it starts over the other way, so it never completes and ends only when killed.
class TabAnimation final : public TweenCaseFunction<Engine::RectTransform, Engine::Vector2> {
public:
    TabAnimation(Engine::RectTransform* rect, const Engine::Vector2& result);

    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    void Place(const Engine::Vector2& position) const;
};

}  // namespace Lumaris::Ironpact
