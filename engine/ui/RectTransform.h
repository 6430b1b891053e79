#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIParts.h"

namespace Engine {

class GameObject;
class Scene;

// The rectangle of a UI object, placed relative to its parent's rectangle. It sits beside the object's
// Transform and drives the Transform's local x and y: the pivot lands at the anchor reference point
// (between the anchors, weighted by the pivot) plus the anchored position. Moving the Transform by hand
// (a tween, Translate) moves the anchored position with it; z stays the Transform's own.
//
//   auto* bar = RectTransform::Create("Bar", panel);
//   bar->SetAnchors({0, 1}, {1, 1});   // stretch across the top
//   bar->SetSizeDelta({-20, 40});      // 10 units in from each side, 40 high
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // A rect appearing or going changes the rects of the objects below it.
    RectTransform() { ValuesChanged(); }
    ~RectTransform() override { ValuesChanged(); }

    // A new object with a rect, under `parent` (its rect when it has one) with local values reset.
    static RectTransform* Create(const std::string& name, Component* parent = nullptr,
                                 Scene* scene = nullptr);
    // The object's rect, or null; much faster than a component search.
    static RectTransform* Of(const GameObject& object);

    // The object's UI components by kind.
    const UIParts& parts() const;

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& value);
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    // Keeps the anchored position: the rect moves around the new pivot.
    void SetPivot(const Vector2& value);
    void SetSizeDelta(const Vector2& value);

    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition(const Vector2& value);
    void SetAnchoredPosition3D(const Vector3& value);

    // Distances of the rect's corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);

    // The rect in local space (the pivot at the origin).
    Rect rect() const;
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rect to one edge of its parent, `inset` in from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Rises whenever any rect's anchors, pivot or size change (with the pose version, it dates rects).
    static std::uint64_t valuesVersion() { return valuesVersion_; }

    // The parent's rect transform, or null at the top of a UI tree.
    RectTransform* parentRect() const;
    // Writes the Transform's local position from the anchored position and the parent's current rect.
    void Sync() const;
    // Syncs this rect and its ancestors, so the Transform matrices are current.
    void SyncChain() const;

private:
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Picks up a move of the Transform made since the last sync.
    void AdoptManualMove() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100.0f};
    mutable Vector2 anchoredPosition_{0.0f};
    mutable Vector2 lastWritten_{0.0f};
    mutable Vector2 lastReference_{0.0f};
    mutable const Transform* syncedParent_ = nullptr;
    mutable bool synced_ = false;
    mutable UIParts parts_;
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;

    // rect() is asked many times a frame, each time up the whole chain, so the answer is kept until some
    // rect's values change (valuesVersion_) or anything moves or is reparented (the pose version).
    static void ValuesChanged() { ++valuesVersion_; }
    static inline std::uint64_t valuesVersion_ = 1;
    mutable Rect cachedRect_;
    mutable std::uint64_t cachedValuesVersion_ = 0;
    mutable std::uint64_t cachedPoseVersion_ = 0;
};

}  // namespace Engine
