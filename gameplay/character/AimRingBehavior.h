#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Lumaris::Ironpact {

// The weapon range drawn on the ground as a dashed ring that follows the character and spins slowly.
class AimRingBehavior : public Engine::Behaviour {
public:
    static constexpr const char* MESH_NAME = "Generated Mesh";

    float width = 0.1f;
    int detalisation = 120;
    float stripeLength = 0.5f;
    float gapLength = 0.3f;
    float rotationSpeed = 10.0f;

    // Leaves its parent to live in world space and follows the given transform.
    void Init(Engine::Transform* follow);
    // A radius of 0 is an error of the data; the ring is drawn at 1 at least.
    void SetRadius(float newRadius);
    void Show();
    void Hide();
    void UpdatePosition();
    void OnPlayerDestroyed();

    static Engine::Vector3 GetPoint(float pointRadius, float angleDegrees, const Engine::Vector3& center);

    float Radius() const { return radius; }
    const Engine::Mesh* GeneratedMesh() const { return mesh.get(); }
    bool IsShown() const;

private:
    void GenerateMesh();
    void AddSegment(float fromAngle, float toAngle);

    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<Engine::Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    Engine::Ref<Engine::Transform> followTransform;
    float radius = 1.0f;
};
IRONPACT_REFLECT(AimRingBehavior, width, detalisation, stripeLength, gapLength, rotationSpeed)

}  // namespace Lumaris::Ironpact
