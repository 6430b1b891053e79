/*
 * Moves a content rect under a view from drags, wheel steps and leftover velocity. The pointer
 * handlers place the content at once, while the per-frame step springs it back, glides it,
 * measures drag speed and raises the change event. They share two boxes in the view's local space,
 * one for the view and one for the content, which must be refreshed before offsets or normalized
 * positions are computed from them. Moves made by dragging, wheel or glide go through one setter
 * that respects the locked axes and refreshes the boxes afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

constexpr float kEdgeTolerance = 0.001f;

// Turns a distance past the edge into a damped one that keeps its sign and never reaches the view
// size, however far the pointer goes. With a view of 200, an overshoot of 100 gives (1 - 1 /
// 1.275) * 200, about 43. An empty view gives 0 and avoids the division.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameBounds(const Vector2& a, const Vector2& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vector2(1e-4f)));
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
    UpdateBounds();
    // Taking the snapshots here keeps the first LateUpdate from reporting a change when nothing
    // has moved since enabling.
    previousPosition_ = content ? content->anchoredPosition() : Vector2(0.0f);
    previousView_ = viewBounds_;
    previousContent_ = contentBounds_;
}

ScrollRect::Bounds2D ScrollRect::ContentBoundsInView() const {
    Bounds2D bounds;
    const RectTransform* view = viewRect();
    if (!content || !view) {
        return bounds;
    }
    bounds.min = Vector2(INFINITY);
    bounds.max = Vector2(-INFINITY);
    // All corners are carried into the view's space, so rotated or scaled content still yields an
    // upright box that encloses it.
    for (const Vector3& corner : content->worldCorners()) {
        const Vector3 local = view->transform()->InverseTransformPoint(corner);
        bounds.min = glm::min(bounds.min, Vector2(local));
        bounds.max = glm::max(bounds.max, Vector2(local));
    }
    return bounds;
}

void ScrollRect::UpdateBounds() {
    const RectTransform* view = viewRect();
    if (!view) {
        return;
    }
    view->SyncChain();
    const Rect area = view->rect();
    viewBounds_ = {area.min(), area.max()};
    contentBounds_ = ContentBoundsInView();
    if (!content) {
        return;
    }
    // Content smaller than the view is treated as filling it, placed by its pivot, so it stays put.
    Vector2 size = contentBounds_.size();
    Vector2 center = (contentBounds_.min + contentBounds_.max) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Shifts the padded box so that it grows away from the pivot. In a view spanning 0 to
            // 100, content at 40 to 100 with its pivot at the top has an excess of 40: the center
            // goes from 70 to 50 and the box becomes 0 to 100, so no offset is found and the
            // content rests at the top.
            center[axis] -= excess[axis] * (content->pivot()[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Uses the stored boxes as they stand, so `delta` must be measured from the content position they
// were taken at. With a view of 0 to 200 and content of -50 to 250, a delta of 70 puts the left
// edge at 20 and returns -20; a delta of -80 puts the right edge at 170 and returns 30. Since
// UpdateBounds pads small content to the view's size, a gap opens on at most one side of an axis.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - min.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -kEdgeTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kEdgeTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = viewBounds_.min.y - min.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > kEdgeTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kEdgeTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Content must be set. A locked axis keeps its current coordinate whatever the caller asked for,
// and the boxes are measured again after a move so that later steps in the same frame see the new
// place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

std::optional<Vector2> ScrollRect::LocalCursor(const PointerEventData& data) const {
    const RectTransform* view = viewRect();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                                    canvas ? canvas->eventCamera() : nullptr);
}

// A press stops the glide at once, before it is known whether a drag will follow.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) {
        velocity_ = Vector2(0.0f);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !content || !IsActiveAndEnabled()) {
        return;
    }
    UpdateBounds();
    const std::optional<Vector2> cursor = LocalCursor(data);
    // With no cursor on the view's plane the drag never starts, and OnDrag ignores the events that
    // follow because `dragging_` is still false.
    if (!cursor) {
        return;
    }
    // Cursor and content position are recorded as a pair; OnDrag works out each new position from
    // both.
    pointerStartCursor_ = *cursor;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerEventData::InputButton::Left || !content) {
        return;
    }
    const std::optional<Vector2> cursor = LocalCursor(data);
    if (!cursor) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so clamping or rubber
    // damping does not add up: when the pointer comes back, the content is again under the spot
    // that was grabbed.
    Vector2 position = contentStartPosition_ + (*cursor - pointerStartCursor_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // Brings the content exactly to the edge, which is the final place for Clamped. Elastic then
    // gives back part of the overshoot: 100 units too far to the right in a view 200 wide means an
    // offset of -100, and subtracting RubberDelta leaves the content about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) {
        // The velocity gathered in LateUpdate is kept, and it is what drives the glide after
        // release.
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content || !IsActiveAndEnabled()) {
        return;
    }
    UpdateBounds();
    // Wheel up shows what is above: the content moves down.
    Vector2 delta(data.scrollDelta.x, -data.scrollDelta.y);
    // With a single scroll axis, the stronger wheel component drives it, so a plain vertical wheel
    // also scrolls a horizontal list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    // Holds until the end of the next LateUpdate, where it makes the spring back three times
    // slower.
    scrolling_ = true;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is cut off here. Elastic content may pass the edge and is pulled back in
    // LateUpdate.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime;
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    // Skipped during a drag, since OnDrag owns the position then, and when no time has passed.
    if (!dragging_ && deltaTime > 0.0f && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Axes are handled separately: one can spring back to its edge while the other still
            // glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   smoothTime, deltaTime);
                // Speeds under one unit per second are dropped to zero, so the movement ends
                // instead of creeping on.
                velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power of the elapsed time makes the slowdown independent of frame rate. At a
                // rate of 0.135, a speed of 1000 is about 367 after half a second and 135 after a
                // full one, in however many frames.
                velocity_[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity_[axis]) < 1.0f) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && deltaTime > 0.0f) {
        const Vector2 newVelocity = (content->anchoredPosition() - previousPosition_) / deltaTime;
        // Blends in the speed measured since the last frame, so one jerky frame does not decide
        // the glide. A frame of 0.02 seconds counts for 20 percent; from 0.1 seconds on the new
        // speed replaces the old.
        velocity_ = glm::mix(velocity_, newVelocity, std::min(deltaTime * 10.0f, 1.0f));
    }
    const Vector2 position = content->anchoredPosition();
    // Compares the boxes too, so a resized view or content raises the event even when the anchored
    // position is the same.
    if (!SameBounds(viewBounds_.min, previousView_.min) || !SameBounds(viewBounds_.max, previousView_.max) ||
        !SameBounds(contentBounds_.min, previousContent_.min) ||
        !SameBounds(contentBounds_.max, previousContent_.max) || position != previousPosition_) {
        onValueChanged.Invoke(normalizedPosition());
    }
    // Stores the position read before the event was raised, so a listener that moves the content
    // causes another event on the next frame.
    previousPosition_ = position;
    previousView_ = viewBounds_;
    previousContent_ = contentBounds_;
    scrolling_ = false;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // Nothing to scroll on this axis: answers with one of the ends instead of dividing by a hidden
    // length near zero.
    if (hidden <= kEdgeTolerance) {
        return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    }
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
}

// The inverse of NormalizedPosition. With a view starting at 0 and 300 units hidden, a value of
// 0.5 wants the content's lower edge at -150. The `horizontal` and `vertical` locks are not
// consulted, and the value is not clamped.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!content) {
        return;
    }
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float move = wantedMin - contentBounds_.min[axis];
    if (std::abs(move) > 0.01f) {
        position[axis] += move;
        content->SetAnchoredPosition(position);
        // Otherwise an earlier glide would carry the content away from the place just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    // Each call measures the boxes again, so the second axis works from the content as the first
    // one left it.
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    return NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    return NormalizedPosition(1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPositionOnAxis(value, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPositionOnAxis(value, 1);
}

}  // namespace Engine
