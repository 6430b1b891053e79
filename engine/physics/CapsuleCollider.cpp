/*
 * Turns a radius, a total height and an axis into a capsule under a world scale. The Bullet shape
 * and the triangle output share one scaling step, so both describe the same surface.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeTriangles.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // ScaledSize uses this as a vector index, so 7 is stored as 2 and -1 as 0.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

CapsuleCollider::Scaled CapsuleCollider::ScaledSize(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    const float along = s[direction_];
    // The cross-section must stay round, so the larger of the two other axes scales the radius.
    const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    const float radius = std::abs(radius_) * across;
    const float height = std::abs(height_) * along;
    // Along Y, radius 0.5 and height 2 under scale (1, 3, 2) give radius 1, total 6 and cylinder
    // 4. A height below the diameter leaves a sphere.
    return {radius, std::max(0.0f, height - 2.0f * radius)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const Scaled size = ScaledSize(scale);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(size.radius, size.cylinderHeight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(size.radius, size.cylinderHeight);
        default:
            return std::make_unique<btCapsuleShape>(size.radius, size.cylinderHeight);
    }
}

void CapsuleCollider::AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                                           std::vector<int>& indices) const {
    const Scaled size = ScaledSize(scale);
    ShapeTriangles::AppendCapsule(size.radius, size.cylinderHeight * 0.5f, direction_, vertices, indices);
}

}  // namespace Engine
