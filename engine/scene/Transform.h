#pragma once

#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

// Position, rotation and scale of an object, relative to its parent. Every GameObject has exactly one,
// created with it.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays is true, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a slash-separated path of names ("Graphics/Gun").
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& value);
    void SetLocalRotation(const Quaternion& value);
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const;  // each in [0, 360)
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& value);
    void SetRotation(const Quaternion& value);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);

    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vectors::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vectors::up);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void Rotate(const Vector3& axis, float degrees, bool relativeToSelf = true);
    void Translate(const Vector3& offset, bool relativeToSelf = true);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;

    // Counts every change of pose in this transform or an ancestor; engine modules use it to notice
    // that code moved an object (physics bodies, navigation agents).
    std::uint64_t poseVersion() const;
    // The newest pose version of any transform: while it is unchanged, nothing anywhere has moved.
    static std::uint64_t latestPoseVersion();

private:
    friend class GameObject;
    friend class Scene;
    void MarkMoved();
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    std::uint64_t localVersion_ = 0;
};

}  // namespace Engine
