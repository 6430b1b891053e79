#include "presentation/input/testscene/ControlsTestScene.h"

#include <memory>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "presentation/camera/CameraController.h"
#include "presentation/input/Control.h"
#include "presentation/input/testscene/ControlledMover.h"
#include "presentation/input/testscene/ScriptedKeys.h"

namespace Lumaris {
namespace {

Engine::GameObject* CreateShape(Engine::Scene& scene, const char* name, Engine::PrimitiveType type,
                                const Engine::Color& color, const Engine::Vector3& position,
                                const Engine::Vector3& scale) {
    Engine::GameObject* object = scene.CreateGameObject(name);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::GetPrimitive(type));
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, name);
    material->SetColor(color);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    return object;
}

void BuildFloor(Engine::Scene& scene) {
    CreateShape(scene, "Floor", Engine::PrimitiveType::Plane, {0.32f, 0.40f, 0.32f, 1.0f}, {0, 0, 20},
                {12, 1, 12});
    // Grey posts every 6 units, so the view's motion is visible; a blue one marks the start.
    for (int x = -30; x <= 30; x += 6) {
        for (int z = -12; z <= 54; z += 6) {
            CreateShape(scene, "Post", Engine::PrimitiveType::Cube, {0.55f, 0.55f, 0.58f, 1.0f},
                        {static_cast<float>(x) + 3.0f, 0.25f, static_cast<float>(z) + 3.0f},
                        {0.4f, 0.5f, 0.4f});
        }
    }
    CreateShape(scene, "Start", Engine::PrimitiveType::Cylinder, {0.15f, 0.25f, 0.9f, 1.0f}, {0, 0.05f, 0},
                {1.6f, 0.05f, 1.6f});
}

Engine::Transform* BuildMarker(Engine::Scene& scene) {
    Engine::GameObject* marker = CreateShape(scene, "Marker", Engine::PrimitiveType::Capsule,
                                             {0.95f, 0.1f, 0.1f, 1.0f}, {0, 1, 0}, {1, 1, 1});
    marker->AddComponent<ControlledMover>();
    return marker->transform();
}

void BuildCamera(Engine::Scene& scene, Engine::Transform* marker) {
    Engine::GameObject* rig = scene.CreateGameObject("Gameplay Camera");
    auto* virtualCamera = rig->AddComponent<Engine::VirtualCamera>();
    virtualCamera->followOffset = {0, 12, -9};
    virtualCamera->followDamping = 0.2f;

    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    auto* brain = cameraObject->AddComponent<Engine::CameraBrain>();
    auto* controller = cameraObject->AddComponent<Ironpact::CameraController>();
    controller->cameraBrain = brain;
    controller->firstCamera = Ironpact::CameraType::Main;
    Ironpact::VirtualCameraCase gameplay;
    gameplay.cameraType = Ironpact::CameraType::Main;
    gameplay.virtualCamera = virtualCamera;
    controller->virtualCameras.push_back(gameplay);
    controller->Init();
    Ironpact::CameraController::SetMainTarget(marker);
}

}  // namespace

void ControlsTestScene::Build(Engine::Scene& scene) {
    // The game's own pace (its screen settings ask for 60), so the scripted walk covers the same ground on
    // any display.
    Engine::Application::SetTargetFrameRate(60);
    Engine::GameObject* light = scene.CreateGameObject("Directional Light");
    light->AddComponent<Engine::Light>();
    light->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    BuildFloor(scene);
    Engine::Transform* marker = BuildMarker(scene);
    BuildCamera(scene, marker);

    Engine::GameObject* startUp = scene.CreateGameObject("Start-up");
    Control::Init(InputType::Keyboard, nullptr, startUp);
    Control::CreateDeviceControl(InputType::Keyboard);
    auto* keys = startUp->AddComponent<ScriptedKeys>();
    keys->keys = {Engine::KeyCode::W, Engine::KeyCode::D};
    keys->pressFrame = 10;
    keys->releaseFrame = 250;
}

}  // namespace Lumaris
