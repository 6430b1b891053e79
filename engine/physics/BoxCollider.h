/*
 * A box given by its full edge lengths. Scaling and halving happen in one method that feeds both
 * the Bullet shape and the triangle output, so the two agree in size.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                              std::vector<int>& indices) const override;

    // Template fields: the shape's values before it first enters the world.
    friend auto IronpactFields(::Engine::TypeTag<BoxCollider>) {
        return ::Engine::FieldList(::Engine::Field("isTrigger", &BoxCollider::isTrigger_),
                                   ::Engine::Field("center", &BoxCollider::center_),
                                   ::Engine::Field("size", &BoxCollider::size_));
    }

private:
    // The absolute value keeps mirrored objects positive: size (2, 1, 1) under scale (-3, 1, 1)
    // gives (3, 0.5, 0.5).
    Vector3 HalfExtents(const Vector3& scale) const;
    Vector3 size_{1.0f};
};

}  // namespace Engine
