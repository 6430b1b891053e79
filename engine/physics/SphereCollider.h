#pragma once

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                              std::vector<int>& indices) const override;

    // Template fields: the shape's values before it first enters the world.
    friend auto IronpactFields(::Engine::TypeTag<SphereCollider>) {
        return ::Engine::FieldList(::Engine::Field("isTrigger", &SphereCollider::isTrigger_),
                                   ::Engine::Field("center", &SphereCollider::center_),
                                   ::Engine::Field("radius", &SphereCollider::radius_));
    }

private:
    float ScaledRadius(const Vector3& scale) const;
    float radius_ = 0.5f;
};

}  // namespace Engine
