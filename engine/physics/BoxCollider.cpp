#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeTriangles.h"

namespace Engine {
namespace {

// Bullet keeps a collision margin inside the box; thin boxes need a thinner one to keep their size.
constexpr float kDefaultMargin = 0.04f;

}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

Vector3 BoxCollider::HalfExtents(const Vector3& scale) const {
    return glm::abs(size_ * scale) * 0.5f;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    const Vector3 half = HalfExtents(scale);
    const float smallest = std::min({half.x, half.y, half.z});
    auto shape = std::make_unique<btBoxShape>(BulletConvert::ToBullet(half));
    // setMargin keeps the outer size.
    shape->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
    return shape;
}

void BoxCollider::AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                                       std::vector<int>& indices) const {
    ShapeTriangles::AppendBox(HalfExtents(scale), vertices, indices);
}

}  // namespace Engine
