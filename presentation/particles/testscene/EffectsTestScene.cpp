/*
 * Builds the whole test scene in code: camera, light, effect controllers, a canvas with a start
 * and an end point for the coin cloud, and the showcase that plays them. Shared services such as
 * the tween runner and the coin cloud case are created only if they are not there yet, so building
 * again in the same process does not double them. The controllers come from templates in the asset
 * database, and a missing template leaves out that controller without stopping the build.
 */
#include "presentation/particles/testscene/EffectsTestScene.h"

#include "core/tween/Tween.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "presentation/floating/FloatingCloud.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/particles/ParticlesController.h"
#include "presentation/particles/ParticlesTypes.h"
#include "presentation/particles/testscene/EffectsShowcase.h"

namespace Lumaris {

namespace {

// Uses one point for both anchors, so the panel keeps its given size when the parent is resized,
// and `position` is an offset from that point.
Engine::RectTransform* AddPanel(Engine::RectTransform* parent, const char* name,
                                const Engine::Vector2& anchor, const Engine::Vector2& position,
                                const Engine::Vector2& size, const char* sprite, const Engine::Color& color) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetSprite(Engine::SpriteAtlas::Find(sprite));
    image->SetColor(color);
    return rect;
}

// Null when there is no database, no such template, or no T on the instantiated object, so callers
// have to test the result.
template <typename T>
T* InstantiateController(Engine::Scene& scene, const char* templateId) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    const auto* controllerTemplate = database ? database->Find<Engine::ObjectTemplate>(templateId) : nullptr;
    if (!controllerTemplate) {
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(*controllerTemplate);
    // The object is instantiated without a parent, so it is handed to the scene explicitly.
    scene.Adopt(object);
    return object->GetComponent<T>();
}

}  // namespace

void EffectsTestScene::Build(Engine::Scene& scene) {
    // Both registrations come before any template is instantiated below.
    Engine::RegisterEngineComponents();
    RegisterParticlesTypes();
    if (!Tween::Instance()) {
        scene.CreateGameObject("Tween")->AddComponent<Tween>()->Init(300, 30, 30);
    }
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->backgroundColor = Engine::Color(0.12f, 0.13f, 0.17f, 1.0f);
    cameraObject->transform()->SetPosition({0.0f, 7.0f, -7.0f});
    // The camera is placed first because the look direction depends on its position: 6.5 down over
    // 7 forward is a tilt of about 43 degrees.
    cameraObject->transform()->LookAt(Engine::Vector3(0.0f, 0.5f, 0.0f));
    scene.CreateGameObject("Directional Light")->AddComponent<Engine::Light>();

    if (auto* particles = InstantiateController<ParticlesController>(scene, "effects_particles_controller")) {
        // Init is called here, before the showcase that plays through the controller is added.
        particles->Init();
    }
    if (auto* texts =
            InstantiateController<FloatingTextController>(scene, "effects_floating_text_controller")) {
        texts->Init();
    }
    // The case is looked up by name, the same "Coins" the showcase passes when it spawns a cloud.
    if (!FloatingCloud::IsRegistered("Coins")) {
        FloatingCloud::RegisterCase(
            FloatingCloudSettings("Coins", Engine::SpriteAtlas::Find("Coins"), {64.0f, 64.0f}));
    }

    // The canvas has no parent to take a scene from, so the scene is passed in.
    Engine::RectTransform* canvas = Engine::RectTransform::Create("Canvas", nullptr, &scene);
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280.0f, 720.0f};
    // Hangs from the top right corner. With a centred pivot, 140 in and a width of 220 leave a gap
    // of 30 on the right, and 60 down with a height of 80 leaves 20 above.
    Engine::RectTransform* panel =
        AddPanel(canvas, "Coins Panel", {1.0f, 1.0f}, {-140.0f, -60.0f}, {220.0f, 80.0f}, "RoundedRect",
                 Engine::Color(0.1f, 0.1f, 0.1f, 0.85f));
    // Child of the panel, anchored to the middle of its left edge, so it moves with the panel.
    AddPanel(panel, "Coins Icon", {0.0f, 0.5f}, {45.0f, 0.0f}, {56.0f, 56.0f}, "Coins", Engine::Color::white);
    // Alpha 0 keeps this rect out of sight; it serves as the point the coins fly from.
    Engine::RectTransform* source = AddPanel(canvas, "Chest", {0.5f, 0.0f}, {-200.0f, 160.0f}, {10.0f, 10.0f},
                                             "Circle", Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));

    // Added last, when the controllers and both rects exist. The rects are assigned after the
    // component is added, which works because Update waits for both.
    auto* showcase = scene.CreateGameObject("Effects Showcase")->AddComponent<EffectsShowcase>();
    showcase->cloudSource = source;
    showcase->coinsPanel = panel;
}

}  // namespace Lumaris
