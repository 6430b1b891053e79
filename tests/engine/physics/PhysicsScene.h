/*
 * Builds objects for physics tests in one call each: an object is named, placed and put on a
 * layer, and then gets its collider, which is returned for further setup.
 */
#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace Engine::PhysicsScene {

inline GameObject* MakeObject(const std::string& name, const Vector3& position, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    return object;
}

// The size is the full extent, so a box of size 1 reaches 0.5 to each side of its position.
inline BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                        int layer = 0) {
    auto* box = MakeObject(name, position, layer)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

inline SphereCollider* Sphere(const std::string& name, const Vector3& position, float radius, int layer = 0) {
    auto* sphere = MakeObject(name, position, layer)->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
}

// Puts the body on the collider's own object, so the two act together and forces such as gravity
// do not move it.
inline Rigidbody* Kinematic(Collider& collider) {
    auto* body = collider.gameObject()->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    return body;
}

}  // namespace Engine::PhysicsScene
