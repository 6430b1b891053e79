/*
 * Builds a flat dashed ring as a mesh and keeps it over a followed transform. Init must run first,
 * since it finds the mesh filter and renderer that the other methods use; SetRadius then generates
 * the geometry. UpdatePosition moves and spins the object without touching the mesh, and Show and
 * Hide only switch the renderer.
 */
#include "gameplay/character/AimRingBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

void AimRingBehavior::Init(Engine::Transform* follow) {
    meshFilter = GetComponent<Engine::MeshFilter>();
    meshRenderer = GetComponent<Engine::MeshRenderer>();
    mesh = std::make_shared<Engine::Mesh>();
    if (Engine::MeshFilter* filter = meshFilter.Get()) {
        filter->SetSharedMesh(mesh);
    }
    transform()->SetParent(nullptr, true);
    followTransform = follow;
}

void AimRingBehavior::SetRadius(float newRadius) {
    if (newRadius == 0.0f) {
        Engine::Debug::LogError("Aiming radius can't be 0!");
    }
    // Negative radii and those below 1 are raised too, so 0.5 gives 1. StepsOf divides by the
    // radius, so it must be above zero before the mesh is generated.
    radius = std::max(newRadius, 1.0f);
    GenerateMesh();
}

void AimRingBehavior::Show() {
    if (Engine::MeshRenderer* renderer = meshRenderer.Get()) {
        renderer->SetEnabled(true);
    }
}

void AimRingBehavior::Hide() {
    if (Engine::MeshRenderer* renderer = meshRenderer.Get()) {
        renderer->SetEnabled(false);
    }
}

bool AimRingBehavior::IsShown() const {
    const Engine::MeshRenderer* renderer = meshRenderer.Get();
    return renderer && renderer->enabled();
}

void AimRingBehavior::UpdatePosition() {
    if (Engine::Transform* follow = followTransform.Get()) {
        transform()->SetPosition(follow->position());
    }
    // Scaled by the frame time, so the spin is in degrees per second whatever the frame rate.
    transform()->Rotate(Engine::Vector3{0.0f, rotationSpeed * Engine::Time::deltaTime, 0.0f});
}

// Init detached the ring from its parent, so destroying the character's hierarchy wouldn't take
// the ring along.
void AimRingBehavior::OnPlayerDestroyed() {
    Engine::Destroy(gameObject());
}

Engine::Vector3 AimRingBehavior::GetPoint(float pointRadius, float angleDegrees,
                                          const Engine::Vector3& center) {
    const float angle = angleDegrees * Engine::Mathf::Deg2Rad;
    return center + Engine::Vector3{std::cos(angle) * pointRadius, 0.0f, std::sin(angle) * pointRadius};
}

namespace {

// An arc length at the inner radius as a whole number of angular steps, at least one.
int StepsOf(float arcLength, float radius, float step) {
    const float degrees = arcLength * 180.0f / (radius * Engine::Mathf::PI);
    // The minimum of one step keeps the loop in GenerateMesh moving even when a dash or gap is
    // shorter than a step.
    return std::max(1, static_cast<int>(std::floor(degrees / step)));
}

}  // namespace

void AimRingBehavior::GenerateMesh() {
    mesh = std::make_shared<Engine::Mesh>();
    mesh->SetName(MESH_NAME);
    if (Engine::MeshFilter* filter = meshFilter.Get()) {
        filter->SetSharedMesh(mesh);
    }
    // A detalisation of 0 or less counts as 1, which avoids a division by zero. The default 120
    // gives steps of 3 degrees.
    const float step = 360.0f / static_cast<float>(std::max(detalisation, 1));
    const int stripeSteps = StepsOf(stripeLength, radius, step);
    const int gapSteps = StepsOf(gapLength, radius, step);
    vertices.clear();
    triangles.clear();
    mesh->Clear();
    float angle = 0.0f;
    // At radius 1 with the default lengths, a dash of 0.5 spans 28.6 degrees, or 9 steps, and a
    // gap of 0.3 spans 17.2 degrees, or 5 steps. Eight such pairs cover 336 degrees, and the ninth
    // dash is cut after 8 steps at 360.
    while (angle < 360.0f) {
        for (int i = 0; i < stripeSteps && angle < 360.0f; ++i) {
            AddSegment(angle, angle + step);
            angle += step;
        }
        for (int i = 0; i < gapSteps && angle < 360.0f; ++i) {
            angle += step;
        }
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
}

// Adds one quad as two triangles with six vertices of their own; neighbouring segments share none.
void AimRingBehavior::AddSegment(float fromAngle, float toAngle) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Engine::Vector3 center{0.0f};
    const float outer = radius + width;
    vertices.push_back(GetPoint(radius, fromAngle, center));
    vertices.push_back(GetPoint(outer, fromAngle, center));
    vertices.push_back(GetPoint(radius, toAngle, center));
    vertices.push_back(GetPoint(outer, fromAngle, center));
    vertices.push_back(GetPoint(outer, toAngle, center));
    vertices.push_back(GetPoint(radius, toAngle, center));
    // In this order the cross product of the edges points along +Y for both triangles, so the two
    // halves of the quad face the same way.
    for (std::uint32_t index : {base + 2, base + 1, base, base + 5, base + 4, base + 3}) {
        triangles.push_back(index);
    }
}

}  // namespace Lumaris::Ironpact
