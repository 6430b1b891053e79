/*
 * Keeps each object's pose as local values and works out world values on demand by walking up the
 * parent chain, with nothing cached. World setters convert their input into the parent's space and
 * pass it to the local setters, which store it and call MarkMoved. That stamps the whole subtree
 * with new numbers from one shared counter, so other modules can detect movement by comparing
 * versions. SetParent changes the links on both sides, and can recompute the local values to hold
 * the world pose.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::uint64_t& PoseCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

// Brings an angle into [0, 360): -90 becomes 270. Adding 360 to a tiny negative angle can round to
// exactly 360, which the last line turns into 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotation order Z, then X, then Y (q = y * x * z), so yaw is applied last.
Quaternion EulerToRotation(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vectors::up) * glm::angleAxis(radians.x, Vectors::right) *
           glm::angleAxis(radians.z, Vectors::forward);
}

// Inverse of EulerToRotation, but not always with the same numbers. Pitch comes from asin, so it
// lies within 90 degrees of level: (100, 0, 0) reads back as about (80, 180, 180), the same
// rotation.
Vector3 RotationToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and can't
    // be told apart. Roll is then reported as 0 and yaw takes up both: (90, 50, 20) reads back as
    // about (90, 30, 0).
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// Gives the rotation that turns +Z towards the direction. A direction of almost no length gives
// the identity, since it can't be normalised.
Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::dot(forward, forward) < 1e-12f) {
        return kIdentityRotation;
    }
    const Vector3 direction = glm::normalize(forward);
    Vector3 upAxis = up;
    // An up vector that is zero or parallel to the direction defines no roll, so another axis
    // replaces it: world up, or forward when the direction itself is nearly vertical.
    if (glm::length(glm::cross(direction, upAxis)) < 1e-6f) {
        upAxis = std::abs(direction.y) < 0.99f ? Vectors::up : Vectors::forward;
    }
    return glm::quatLookAtLH(direction, upAxis);
}

}  // namespace

// Descendants are stamped too, because their world pose changes with this one. With the counter at
// 7, moving a parent with two leaf children gives it 8 and them 9 and 10. The numbers are meant to
// be compared for change; their difference is not a count of moves.
void Transform::MarkMoved() {
    localVersion_ = ++PoseCounter();
    for (Transform* child : children_) {
        child->MarkMoved();
    }
}

std::uint64_t Transform::poseVersion() const {
    return localVersion_;
}

std::uint64_t Transform::latestPoseVersion() {
    return PoseCounter();
}

Transform* Transform::root() {
    Transform* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return node;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // IsChildOf also returns true for the transform itself, so this rejects self-parenting as well
    // as cycles, which would make the walks up the parent chain endless.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError(Format("Cannot parent '{0}' under its own descendant '{1}'", name(), parent->name()));
        return;
    }
    // World values and the active state depend on the old parent, so they must be read before the
    // links change.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();

    DetachFromParent();
    if (parent) {
        // Adopt takes a root object, so this has to come after the detach and before the new link
        // is made.
        if (parent->gameObject()->scene() != gameObject()->scene()) {
            parent->gameObject()->scene()->Adopt(gameObject());
        }
        parent_ = parent;
        parent->children_.push_back(this);
    }
    // Writes the fields directly, so the subtree is stamped only once, by the MarkMoved below. A
    // world scale of 2 under a parent scale of 4 becomes a local 0.5; an axis where the parent
    // scale is 0 gets 0 instead of a division by zero.
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent ? glm::inverse(parent->rotation()) * worldRotation : worldRotation;
        const Vector3 parentScale = parent ? parent->lossyScale() : Vectors::one;
        localScale_ = Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                              parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                              parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
    }
    MarkMoved();
    // The new parent may be active where the old one was not, or the reverse, so the earlier state
    // is passed for comparison.
    gameObject()->PropagateActivation(wasActive);
}

// Follows one name per level. The first child with a matching name is taken without backtracking,
// so a later sibling of the same name is not searched. Returns null when a part has no match.
Transform* Transform::Find(const std::string& path) const {
    const Transform* node = this;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : node->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        node = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this transform has been taken out: in [A, B, C], moving A to 1
// gives [B, A, C]. Out-of-range values are clamped, which SetAsLastSibling relies on by passing
// the full count. Roots are left alone.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Normalising here stops rounding errors from building up over repeated Rotate calls.
    localRotation_ = glm::normalize(value);
    MarkMoved();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    MarkMoved();
}

Vector3 Transform::localEulerAngles() const {
    return RotationToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(EulerToRotation(degrees));
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::eulerAngles() const {
    return RotationToEuler(rotation());
}

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate when a
// rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * value : value);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(EulerToRotation(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

Vector3 Transform::forward() const {
    return rotation() * Vectors::forward;
}
Vector3 Transform::right() const {
    return rotation() * Vectors::right;
}
Vector3 Transform::up() const {
    return rotation() * Vectors::up;
}
void Transform::SetForward(const Vector3& direction) {
    SetRotation(LookRotation(direction, Vectors::up));
}

// If the point coincides with this position, LookRotation returns the identity, so the world
// rotation is reset rather than kept.
void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    SetRotation(LookRotation(worldPoint - position(), worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    const Quaternion delta = EulerToRotation(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (relativeToSelf) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, bool relativeToSelf) {
    if (glm::dot(axis, axis) < 1e-12f) {
        return;
    }
    const Quaternion delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (relativeToSelf) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

// The offset is rotated but not scaled, so a length of 1 moves the object one world unit whatever
// its scale.
void Transform::Translate(const Vector3& offset, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(offset) : offset));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Applied from right to left: scale, then rotation, then translation, the same order as in
    // TransformPoint.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    const Vector3 local = localRotation_ * (localScale_ * point) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes the ancestors first, from the root down, then this transform's position, rotation and
// scale in turn. With position (10, 0, 0), scale 2 and no rotation or parent, (14, 0, 0) becomes
// (2, 0, 0). An axis with scale 0 can't be inverted and yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    return Vector3(localScale_.x != 0.0f ? unrotated.x / localScale_.x : 0.0f,
                   localScale_.y != 0.0f ? unrotated.y / localScale_.y : 0.0f,
                   localScale_.z != 0.0f ? unrotated.z / localScale_.z : 0.0f);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}

// Applies rotation and scale but no position, so the length can change, unlike in
// TransformDirection.
Vector3 Transform::TransformVector(const Vector3& vector) const {
    const Vector3 local = localRotation_ * (localScale_ * vector);
    return parent_ ? parent_->TransformVector(local) : local;
}

}  // namespace Engine
