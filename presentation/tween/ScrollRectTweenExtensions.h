#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Lumaris {

// Scrolls a scroll view's content so that a target lands where the viewport's origin is, by tweening
// the content's anchored position (no delay, scaled time, per-frame pass). Axes the view does not
// scroll stay put.
class ScrollRectTweenExtensions {
public:
    // Empty for a scroll view without content.
    static TweenCaseHandle SnapToTarget(Engine::ScrollRect* scrollRect, const Engine::Vector3& target,
                                        float duration, float offsetX = 0.0f, float offsetY = 0.0f);
    static TweenCaseHandle DoSnapTargetTop(Engine::ScrollRect* scrollRect, Engine::RectTransform* target,
                                           float duration, float offsetX = 0.0f, float offsetY = 0.0f);
    // To the target moved up by half the viewport's height plus the target's own height.
    static TweenCaseHandle DoSnapTargetBottom(Engine::ScrollRect* scrollRect, Engine::RectTransform* target,
                                              float duration, float offsetX = 0.0f, float offsetY = 0.0f);

private:
    static Engine::RectTransform* ViewportOf(const Engine::ScrollRect& scrollRect);
};

}  // namespace Lumaris
