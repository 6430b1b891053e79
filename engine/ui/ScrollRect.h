#pragma once

#include <optional>

#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Scrolls a content rect inside a viewport by dragging and the wheel. When let go it keeps moving
// (inertia) and slows down; past the edges it either springs back (Elastic), stops dead (Clamped) or
// goes on (Unrestricted). Normalized positions run 0..1: 0 is the left or bottom end.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rect when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1.0f;
    // Raised with the normalized position whenever the content moved.
    Event<Vector2> onValueChanged;

    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Bounds2D {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 size() const { return max - min; }
    };

    RectTransform* viewRect() const;
    void UpdateBounds();
    Bounds2D ContentBoundsInView() const;
    // How far the content must move to come back inside the view after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    std::optional<Vector2> LocalCursor(const PointerEventData& data) const;

    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartCursor_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    Bounds2D viewBounds_;
    Bounds2D contentBounds_;
    Vector2 previousPosition_{0.0f};
    Bounds2D previousView_;
    Bounds2D previousContent_;
};

}  // namespace Engine
