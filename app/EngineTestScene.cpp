/*
 * Builds a small fixed scene in code: a camera looking down at the origin, a light, and two
 * coloured primitives made by one helper, the upper one turning by itself.
 */
#include "app/EngineTestScene.h"

#include "core/components/AutoRotate.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Lumaris::Ironpact {
namespace {

// Each shape gets a material of its own, so setting its colour leaves the other shapes alone,
// while the mesh comes from the engine's primitives.
Engine::GameObject* CreateShape(Engine::Scene& scene, const char* name, Engine::PrimitiveType type,
                                const Engine::Color& color) {
    Engine::GameObject* object = scene.CreateGameObject(name);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::GetPrimitive(type));
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, name);
    material->SetColor(color);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

}  // namespace

void EngineTestScene::Build(Engine::Scene& scene) {
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->SetPosition({0.0f, 4.0f, -6.0f});
    // Aimed after the position is set, because the angle depends on it: 3.5 down over 6 forward is
    // a tilt of about 30 degrees.
    cameraObject->transform()->LookAt(Engine::Vector3{0.0f, 0.5f, 0.0f});

    Engine::GameObject* light = scene.CreateGameObject("Directional Light");
    light->AddComponent<Engine::Light>();
    light->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});

    Engine::GameObject* ground =
        CreateShape(scene, "Ground", Engine::PrimitiveType::Plane, {0.35f, 0.42f, 0.35f, 1.0f});
    // Widened along x and z only; a flat plane has no height to scale.
    ground->transform()->SetLocalScale({2.0f, 1.0f, 2.0f});

    Engine::GameObject* cube =
        CreateShape(scene, "Cube", Engine::PrimitiveType::Cube, {0.85f, 0.45f, 0.15f, 1.0f});
    cube->transform()->SetPosition({0.0f, 0.75f, 0.0f});
    cube->transform()->SetEulerAngles({0.0f, 20.0f, 0.0f});
    // The angles above are just the starting pose; this component does the turning.
    cube->AddComponent<AutoRotate>();
}

}  // namespace Lumaris::Ironpact
