/*
 * Supplies a sphere as a Bullet shape and as triangles, both from the same scaled radius so that
 * the two agree in size.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeTriangles.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    // Signs are dropped, so a mirroring scale still gives a positive radius: 0.5 with scale (2,
    // -3, 1) becomes 0.5 * 3 = 1.5.
    const Vector3 s = glm::abs(scale);
    return std::abs(radius_) * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

void SphereCollider::AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                                          std::vector<int>& indices) const {
    ShapeTriangles::AppendCapsule(ScaledRadius(scale), 0.0f, 1, vertices, indices);
}

}  // namespace Engine
