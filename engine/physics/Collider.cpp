/*
 * Keeps a collider and the physics world in step: enabling adds it, disabling or destroying takes
 * it out if it is still in, and property changes ask for a rebuild only while it is in. It also
 * places the shape in the world.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (inWorld_) {
        PhysicsWorld::Get().RemoveCollider(*this, false);
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) {
        return;
    }
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (inWorld_) {
        PhysicsWorld::Get().RebuildObject(*gameObject());
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (inWorld_) {
        PhysicsWorld::Get().RemoveCollider(*this, true);
    }
}

ShapePose Collider::WorldShapePose() const {
    const Transform& t = *transform();
    ShapePose pose;
    pose.scale = t.lossyScale();
    pose.rotation = t.rotation();
    // The centre is scaled first, then rotated: centre (1, 0, 0) at scale 2 lies two units along
    // the object's turned X axis.
    pose.position = t.position() + pose.rotation * (center_ * pose.scale);
    return pose;
}

void Collider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const ShapePose pose = WorldShapePose();
    const std::size_t firstVertex = vertices.size();
    const int indexBase = static_cast<int>(firstVertex);
    std::vector<int> shapeIndices;
    // The subclass applies the scale and counts indices from zero, hence the separate list: with 8
    // vertices already present, its index 0 becomes 8.
    AppendShapeTriangles(pose.scale, vertices, shapeIndices);
    for (std::size_t i = firstVertex; i < vertices.size(); ++i) {
        vertices[i] = pose.position + pose.rotation * vertices[i];
    }
    for (int index : shapeIndices) {
        indices.push_back(indexBase + index);
    }
}

}  // namespace Engine
