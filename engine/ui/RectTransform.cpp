/*
 * Computes a rect's size from its parent's size and its local position from its anchors, and keeps
 * the Transform in step with both. Setters adopt any outside move of the Transform, change their
 * value, raise the shared values version if the rect's shape depends on it, then sync. Sizes are
 * computed on demand and cached against that version and the pose version. A setter syncs just its
 * own rect, so children anchored to it get new Transform positions at their own next sync.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}
}  // namespace

RectTransform* RectTransform::Create(const std::string& name, Component* parent, Scene* scene) {
    // An explicit scene takes precedence over the parent's scene.
    GameObject* object = GameObject::Create(name, scene    ? scene
                                                  : parent ? parent->gameObject()->scene()
                                                           : nullptr);
    if (parent) {
        object->transform()->SetParent(parent->transform(), false);
        object->SetLayer(parent->gameObject()->layer());
    }
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject& object) {
    // Rects are final, so a type compare finds them; they usually sit right after the Transform, which
    // is always first.
    const auto& components = object.components();
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component& component = *components[i];
        // A rect already being destroyed counts as absent.
        if (typeid(component) == typeid(RectTransform) && !component.IsDestroying()) {
            return static_cast<RectTransform*>(components[i].get());
        }
    }
    return nullptr;
}

// Refreshes on each call and returns the same member, so a reference held by a caller shows later
// refreshes too.
const UIParts& RectTransform::parts() const {
    parts_.Refresh(*gameObject());
    return parts_;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    if (!parent) {
        return nullptr;
    }
    // Asked on every rect computation, up the whole chain: the answer is kept while the parent stays.
    if (parent != cachedParent_ || !cachedParentRect_.IsAlive()) {
        cachedParent_ = parent;
        cachedParentRect_ = Of(*parent->gameObject());
    }
    return cachedParentRect_.Get();
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vector2(0.0f);
}

// With a 200 wide parent pivoted at its centre, its rect starts at -100. Anchors 0 and 1 with a
// pivot of 0.25 mix to 0.25, so the reference is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) {
        return Vector2(0.0f);
    }
    const Rect parentRect = parent->rect();
    return parentRect.position() + parentRect.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

// Detects outside moves by comparing the Transform with the last position written here. With a
// reference of 100 and an anchored position of 10 it wrote 110; if the Transform now reads 130,
// the anchored position becomes 30.
void RectTransform::AdoptManualMove() const {
    const Vector2 local = XY(transform()->localPosition());
    // Reparented (or never synced): the local position is already relative to the new parent.
    if (!synced_ || transform()->parent() != syncedParent_) {
        lastReference_ = AnchorReference();
        anchoredPosition_ = local - lastReference_;
        lastWritten_ = local;
        syncedParent_ = transform()->parent();
        synced_ = true;
    } else if (local != lastWritten_) {
        // Uses the reference of the last write, not the current one, so a parent resized since
        // then is not mistaken for part of the move.
        anchoredPosition_ = local - lastReference_;
        lastWritten_ = local;
    }
}

void RectTransform::Sync() const {
    // Has to come first, since the write below would otherwise overwrite a move not yet picked up.
    AdoptManualMove();
    const Vector2 reference = AnchorReference();
    const Vector2 target = reference + anchoredPosition_;
    lastReference_ = reference;
    lastWritten_ = target;
    syncedParent_ = transform()->parent();
    synced_ = true;
    const Vector3 local = transform()->localPosition();
    // Skipping an unchanged position leaves the pose alone, so rects cached against its version
    // stay valid.
    if (XY(local) != target) {
        transform()->SetLocalPosition(Vector3(target, local.z));
    }
}

// The climb ends at the first parent object without a rect.
void RectTransform::SyncChain() const {
    if (const RectTransform* parent = parentRect()) {
        parent->SyncChain();
    }
    Sync();
}

// In a 400 wide parent, anchors 0 and 1 with a size delta of -20 give a width of 380, and a pivot
// of 0.5 puts it from -190 to 190. The cached versions start at 0 and the values version at 1, so
// the first call computes.
Rect RectTransform::rect() const {
    const std::uint64_t pose = Transform::latestPoseVersion();
    if (cachedValuesVersion_ == valuesVersion_ && cachedPoseVersion_ == pose) {
        return cachedRect_;
    }
    const Vector2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    cachedRect_ = Rect(-pivot_ * size, size);
    cachedValuesVersion_ = valuesVersion_;
    cachedPoseVersion_ = pose;
    return cachedRect_;
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    // Adopting after a reparent, or before any sync, measures from the current anchors, so it must
    // happen before they change. The other anchor, pivot and size setters keep this order.
    AdoptManualMove();
    anchorMin_ = value;
    ValuesChanged();
    Sync();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    AdoptManualMove();
    anchorMax_ = value;
    ValuesChanged();
    Sync();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    AdoptManualMove();
    anchorMin_ = min;
    anchorMax_ = max;
    ValuesChanged();
    Sync();
}

void RectTransform::SetPivot(const Vector2& value) {
    AdoptManualMove();
    pivot_ = value;
    ValuesChanged();
    Sync();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    AdoptManualMove();
    sizeDelta_ = value;
    ValuesChanged();
    Sync();
}

Vector2 RectTransform::anchoredPosition() const {
    AdoptManualMove();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    return Vector3(anchoredPosition(), transform()->localPosition().z);
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // Brings lastWritten_ up to date, or Sync would take a pending move as newer and replace the
    // value set here.
    AdoptManualMove();
    anchoredPosition_ = value;
    Sync();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector3 local = transform()->localPosition();
    // Only z changes, so this write is not seen as a manual move in x or y.
    transform()->SetLocalPosition(Vector3(local.x, local.y, value.z));
    SetAnchoredPosition(XY(value));
}

// With an anchored position of 0, a pivot of 0.5 and a size delta of -20, this is 10 and offsetMax
// is -10.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - pivot_ * sizeDelta_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + (Vector2(1.0f) - pivot_) * sizeDelta_;
}

// Keeps the opposite corner fixed. With offsetMax at 50, a value of 10 and a pivot of 0.5, the
// size delta becomes 40 and the anchored position 30, which again gives 50 for offsetMax.
void RectTransform::SetOffsetMin(const Vector2& value) {
    // Read before the size delta changes, because it is derived from it; the call also adopts a
    // pending move.
    const Vector2 max = offsetMax();
    sizeDelta_ = max - value;
    ValuesChanged();
    SetAnchoredPosition(value + pivot_ * sizeDelta_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 min = offsetMin();
    sizeDelta_ = value - min;
    ValuesChanged();
    SetAnchoredPosition(min + pivot_ * sizeDelta_);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    // The matrix below comes from the Transforms, which may lag behind the rects' values until
    // synced.
    SyncChain();
    std::array<Vector3, 4> corners = localCorners();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = Vector3(toWorld * Vector4(corner, 1.0f));
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta_;
    // Solves the size formula of rect() for the delta: a size of 150 in a 400 wide parent with
    // anchors 0.25 and 0.75 needs 150 - 200 = -50.
    delta[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    AdoptManualMove();
    // With both anchors on one edge the parent's size drops out, so the size delta is the size
    // itself.
    anchorMin_[i] = anchorMax_[i] = fromEnd ? 1.0f : 0.0f;
    sizeDelta_[i] = size;
    ValuesChanged();
    Vector2 position = anchoredPosition_;
    // The anchored position locates the pivot, not the edge. An inset of 10, a size of 100 and a
    // pivot of 0.5 give 60 from the left edge or -60 from the right; the other axis keeps its
    // position.
    position[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    SetAnchoredPosition(position);
}

}  // namespace Engine
