/*
 * Builds a complete, self-running scene in code: light, floor, marker, camera, controls and
 * scripted input. The marker's transform is handed from its builder to the camera set-up, which
 * makes it the follow target. The keyboard control is set up before the joystick, and two scripts
 * then feed keys and a pointer drag at fixed frames. Their timing depends on the frame rate set at
 * the start of Build.
 */
#include "presentation/input/testscene/ControlsTestScene.h"

#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "presentation/camera/CameraController.h"
#include "presentation/input/Control.h"
#include "presentation/input/Joystick.h"
#include "presentation/input/testscene/ControlledMover.h"
#include "presentation/input/testscene/ScriptedKeys.h"
#include "presentation/input/testscene/ScriptedPointer.h"

namespace Lumaris {
namespace {

// Creates one coloured primitive at the top level of the scene. Each call makes its own material,
// so setting a colour here does not tint any other shape. The name serves both the object and its
// material.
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

// Lays out the ground and its landmarks. The post loops run 11 steps in x and 12 in z, giving 132
// posts. Nothing here moves after it is built, so any shift seen in the view comes from the
// camera.
void BuildFloor(Engine::Scene& scene) {
    CreateShape(scene, "Floor", Engine::PrimitiveType::Plane, {0.32f, 0.40f, 0.32f, 1.0f}, {0, 0, 20},
                {12, 1, 12});
    // Grey posts every 6 units, so the view's motion is visible; a blue one marks the start.
    for (int x = -30; x <= 30; x += 6) {
        for (int z = -12; z <= 54; z += 6) {
            // The added 3 puts posts at x = -27, -21 ... 33 and z = -9, -3 ... 57, which leaves
            // the start point at the origin clear. The height of 0.25 is half the vertical scale
            // of 0.5, so a unit cube rests on y = 0.
            CreateShape(scene, "Post", Engine::PrimitiveType::Cube, {0.55f, 0.55f, 0.58f, 1.0f},
                        {static_cast<float>(x) + 3.0f, 0.25f, static_cast<float>(z) + 3.0f},
                        {0.4f, 0.5f, 0.4f});
        }
    }
    CreateShape(scene, "Start", Engine::PrimitiveType::Cylinder, {0.15f, 0.25f, 0.9f, 1.0f}, {0, 0.05f, 0},
                {1.6f, 0.05f, 1.6f});
}

// Starts the marker at the origin, above the start disc, and returns its transform so that the
// camera can follow it.
Engine::Transform* BuildMarker(Engine::Scene& scene) {
    Engine::GameObject* marker = CreateShape(scene, "Marker", Engine::PrimitiveType::Capsule,
                                             {0.95f, 0.1f, 0.1f, 1.0f}, {0, 1, 0}, {1, 1, 1});
    marker->AddComponent<ControlledMover>();
    return marker->transform();
}

// Sets up two objects: a rig holding the virtual camera, and the real camera with its brain and
// controller. The marker must already exist, as it becomes the controller's main target in the
// last step.
void BuildCamera(Engine::Scene& scene, Engine::Transform* marker) {
    Engine::GameObject* rig = scene.CreateGameObject("Gameplay Camera");
    auto* virtualCamera = rig->AddComponent<Engine::VirtualCamera>();
    // Places the view 12 up and 9 back along z, which is 15 units from the target (144 + 81 =
    // 225).
    virtualCamera->followOffset = {0, 12, -9};
    virtualCamera->followDamping = 0.2f;

    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    auto* brain = cameraObject->AddComponent<Engine::CameraBrain>();
    auto* controller = cameraObject->AddComponent<Ironpact::CameraController>();
    controller->cameraBrain = brain;
    // Must name a type that is also in virtualCameras; the single entry added below is of type
    // Main as well.
    controller->firstCamera = Ironpact::CameraType::Main;
    Ironpact::VirtualCameraCase gameplay;
    gameplay.cameraType = Ironpact::CameraType::Main;
    gameplay.virtualCamera = virtualCamera;
    controller->virtualCameras.push_back(gameplay);
    // The brain, the first camera type and the camera list are all filled in before this call.
    controller->Init();
    Ironpact::CameraController::SetMainTarget(marker);
}

// Adds a sprite image under a parent. Using one point for both anchors means the size is the
// image's own and does not stretch with the parent. The parent may be any component, so one image
// can hold another.
Engine::Image* AddImage(const char* name, Engine::Component* parent, const char* sprite,
                        Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetSprite(Engine::SpriteAtlas::Find(sprite));
    return image;
}

// The in-game screen's joystick over the whole screen, waiting beside the keyboard control.
void BuildJoystick(Engine::Scene& scene) {
    // The event system, canvas and raycaster are made first, as the joystick below relies on
    // pointer events reaching its area.
    scene.CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::RectTransform* root = Engine::RectTransform::Create("Canvas", nullptr, &scene);
    auto* canvas = root->gameObject()->AddComponent<Engine::Canvas>();
    root->gameObject()->AddComponent<Engine::CanvasScaler>();
    root->gameObject()->AddComponent<Engine::GraphicRaycaster>();

    Engine::RectTransform* area = Engine::RectTransform::Create("Joystick", root);
    // Anchors at opposite corners with a zero size delta stretch the area over the whole canvas.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    area->gameObject()->AddComponent<Engine::Image>()->SetAlpha(0.0f);  // catches touches anywhere
    Engine::Image* background = AddImage("Background", area, "Ring", {0, 0}, {200, 200}, {220, 220});
    // Parented to the ring and anchored at its middle, so a position of zero is the centre of the
    // ring and the handle moves along with it.
    Engine::Image* handle = AddImage("Handle", background, "Circle", {0.5f, 0.5f}, {0, 0}, {90, 90});
    auto* joystick = area->gameObject()->AddComponent<Joystick>();
    // The images and colours are assigned before Initialise is called with the canvas.
    joystick->backgroundImage = background;
    joystick->handleImage = handle;
    joystick->backgroundDisableColor = {1, 1, 1, 0.85f};
    joystick->handleActiveColor = {1.0f, 0.85f, 0.2f, 1.0f};
    joystick->Initialise(canvas);
}

}  // namespace

void ControlsTestScene::Build(Engine::Scene& scene) {
    // The game's own pace (its screen settings ask for 60), held by the frame limiter rather than by a
    // display's vertical sync (an offscreen display does not wait), so the scripted walk covers the same
    // ground on any display.
    Engine::QualitySettings::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(60);
    Engine::GameObject* light = scene.CreateGameObject("Directional Light");
    light->AddComponent<Engine::Light>();
    light->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    BuildFloor(scene);
    // The marker comes before the camera, which needs its transform as a target.
    Engine::Transform* marker = BuildMarker(scene);
    BuildCamera(scene, marker);

    Engine::GameObject* startUp = scene.CreateGameObject("Start-up");
    // One object carries the control set-up and both input scripts.
    Control::Init(InputType::Keyboard, nullptr, startUp);
    Control::CreateDeviceControl(InputType::Keyboard);
    BuildJoystick(scene);

    // Forward and right on the keys, then a touch takes over and walks left.
    auto* keys = startUp->AddComponent<ScriptedKeys>();
    // Both keys go down and up on the same frames, so the walk is a diagonal one.
    keys->keys = {Engine::KeyCode::W, Engine::KeyCode::D};
    keys->pressFrame = 10;
    // Held for 120 frames, which is two seconds at 60 frames a second.
    keys->releaseFrame = 130;
    auto* pointer = startUp->AddComponent<ScriptedPointer>();
    // Begins 20 frames after the keys are released, so the two inputs never overlap and the
    // reports can be told apart.
    pointer->pressFrame = 150;
    pointer->moveFrames = 10;
    pointer->from = {300, 250};
    // A drag of 110 to the left at constant height, in ten steps of 11. The pointer is not
    // released afterwards, so the walk to the left goes on.
    pointer->to = {190, 250};
}

}  // namespace Lumaris
