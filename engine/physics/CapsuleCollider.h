/*
 * Holds a capsule's unscaled radius, height and axis, and derives the scaled size anew each time a
 * shape or its triangles are needed. The setters store a value and then report the change, so a
 * shape already in the world follows it.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

// A capsule of total `height` (caps included) along the local axis `direction` (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                              std::vector<int>& indices) const override;

    // Template fields: the shape's values before it first enters the world.
    friend auto IronpactFields(::Engine::TypeTag<CapsuleCollider>) {
        return ::Engine::FieldList(::Engine::Field("isTrigger", &CapsuleCollider::isTrigger_),
                                   ::Engine::Field("center", &CapsuleCollider::center_),
                                   ::Engine::Field("radius", &CapsuleCollider::radius_),
                                   ::Engine::Field("height", &CapsuleCollider::height_),
                                   ::Engine::Field("direction", &CapsuleCollider::direction_));
    }

private:
    // The size after scaling. cylinderHeight is the straight part between the caps, not the total
    // height, and is zero when the caps alone fill it.
    struct Scaled {
        float radius;
        float cylinderHeight;
    };
    Scaled ScaledSize(const Vector3& scale) const;
    // The defaults give a cylinder of length 1 between two caps of 0.5.
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
