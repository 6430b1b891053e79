/*
 * Scrolls a scroll rect so that a target point moves towards the origin of the viewport's local
 * space, by tweening the content's anchored position. The two snap functions turn a target rect
 * into a world point and pass it to SnapToTarget, which does the shared arithmetic. A missing
 * scroll rect, content, viewport or target gives an empty handle and starts nothing.
 */
#include "presentation/tween/ScrollRectTweenExtensions.h"

#include "engine/math/Types.h"
#include "presentation/tween/RectTransformTweenCases.h"

namespace Lumaris {

using Engine::Vector2;
using Engine::Vector3;

Engine::RectTransform* ScrollRectTweenExtensions::ViewportOf(const Engine::ScrollRect& scrollRect) {
    if (Engine::RectTransform* viewport = scrollRect.viewport.Get()) {
        return viewport;
    }
    return scrollRect.GetComponent<Engine::RectTransform>();
}

TweenCaseHandle ScrollRectTweenExtensions::SnapToTarget(Engine::ScrollRect* scrollRect, const Vector3& target,
                                                        float duration, float offsetX, float offsetY) {
    Engine::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
    Engine::RectTransform* viewport = scrollRect ? ViewportOf(*scrollRect) : nullptr;
    if (!content || !viewport) {
        return {};
    }
    content->SyncChain();
    const Vector2 contentInViewport(
        viewport->transform()->InverseTransformPoint(content->transform()->position()));
    Vector2 targetInViewport(viewport->transform()->InverseTransformPoint(target));
    // Offsets come before the axis checks, so a locked axis discards its offset as well.
    targetInViewport += Vector2(offsetX, offsetY);
    // Equal coordinates cancel in the subtraction below, so a locked axis tweens to 0.
    if (!scrollRect->horizontal) {
        targetInViewport.x = contentInViewport.x;
    }
    if (!scrollRect->vertical) {
        targetInViewport.y = contentInViewport.y;
    }
    // With the content at (0, -100) and the target at (30, -250) in viewport space, the
    // destination is (-30, 150), or (0, 150) when horizontal scrolling is off.
    return RectTransformTweenCases::DOAnchoredPosition(content, contentInViewport - targetInViewport,
                                                       duration, 0.0f, false, UpdateMethod::PerFrame);
}

TweenCaseHandle ScrollRectTweenExtensions::DoSnapTargetTop(Engine::ScrollRect* scrollRect,
                                                           Engine::RectTransform* target, float duration,
                                                           float offsetX, float offsetY) {
    if (!target) {
        return {};
    }
    target->SyncChain();
    return SnapToTarget(scrollRect, target->transform()->position(), duration, offsetX, offsetY);
}

TweenCaseHandle ScrollRectTweenExtensions::DoSnapTargetBottom(Engine::ScrollRect* scrollRect,
                                                              Engine::RectTransform* target, float duration,
                                                              float offsetX, float offsetY) {
    if (!target || !scrollRect) {
        return {};
    }
    Engine::RectTransform* viewport = ViewportOf(*scrollRect);
    // For a viewport 400 high and a target size delta of 60, the lift is 200 + 60 = 260.
    const float lift = (viewport ? viewport->rect().height * 0.5f : 0.0f) + target->sizeDelta().y;
    target->SyncChain();
    return SnapToTarget(scrollRect, target->transform()->position() + Engine::Vectors::up * lift, duration,
                        offsetX, offsetY);
}

}  // namespace Lumaris
