#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class Rigidbody;

// The world pose of a collider's shape: its object's position and rotation, moved by the scaled centre.
struct ShapePose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
};

// A shape that takes part in physics while it is enabled and its object is active. A collider on an
// object with a Rigidbody moves with that body; any other collider is static, and code may move it by
// its transform. A trigger collides with nothing but reports what it overlaps (enter, stay, exit).
// Disabling, deactivating or destroying a collider ends its contacts with exit calls on both sides.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // The Rigidbody this collider belongs to, when it is part of one.
    Rigidbody* attachedRigidbody() const { return attachedRigidbody_; }

    // This collider's surface as world-space triangles, wound so that cross(b - a, c - a) points out.
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;
    ShapePose WorldShapePose() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // Bullet's shape for a world scale (the centre is applied by the caller).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // The surface in shape space (scaled, centred at the origin).
    virtual void AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                                      std::vector<int>& indices) const = 0;
    // Setters of the subclasses call this so the physics world rebuilds the shape.
    void ShapeChanged();

    // Set before the collider first enters the world (template fields), or through the setters.
    bool isTrigger_ = false;
    Vector3 center_{0.0f};

private:
    friend class PhysicsWorld;
    bool inWorld_ = false;
    Rigidbody* attachedRigidbody_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> standalone_;
};

}  // namespace Engine
