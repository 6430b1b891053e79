/*
 * Builds the scene in one pass: tween runner, stage, template lookup, three units with bars, then
 * two distant enemies and the arrow canvas. UnitsShowcase takes over the bars' health and drives
 * them from then on. The arrow panel gets its enemies from a callback set here instead of from the
 * active room.
 */
#include "enemies/units/testscene/UnitsTestScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/tween/Tween.h"
#include "enemies/units/OffscreenIndicatorsPanel.h"
#include "enemies/units/testscene/UnitsShowcase.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/testscene/StandInEnemy.h"

namespace Lumaris::Ironpact {
namespace {

Engine::GameObject* AddShape(Engine::Scene& scene, const std::string& name, Engine::PrimitiveType shape,
                             const Engine::Color& color, const Engine::Vector3& position,
                             const Engine::Vector3& scale) {
    Engine::GameObject* object = scene.CreateGameObject(name);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<Engine::MeshFilter>(shape);
    // Each shape gets a material of its own, so its colour affects no other shape.
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, name);
    material->SetColor(color);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// The game scene's camera and light over a floor.
void AddStage(Engine::Scene& scene) {
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    // From height 24, looking 60 degrees down, the centre of the view meets the floor at about z =
    // -4.5 + 24 / tan(60) = 9.4, close to the row of units at z = 10.
    cameraObject->transform()->SetPosition({0.0f, 24.0f, -4.5f});
    cameraObject->transform()->SetEulerAngles({60.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = Engine::Color(0.19f, 0.3f, 0.47f, 1.0f);
    scene.CreateGameObject("Directional Light")
        ->AddComponent<Engine::Light>()
        ->transform()
        ->SetEulerAngles({50.0f, -30.0f, 0.0f});
    AddShape(scene, "Floor", Engine::PrimitiveType::Plane, Engine::Color(0.36f, 0.4f, 0.34f, 1.0f),
             {0.0f, 0.0f, 10.0f}, {6.0f, 1.0f, 4.0f});
}

// The returned object stands at floor level and keeps a scale of one; only the capsule child is
// scaled. A bar attached to the unit is therefore not squeezed by the body's 0.8 width.
Engine::GameObject* AddUnitBody(Engine::Scene& scene, const std::string& name, const Engine::Color& color,
                                const Engine::Vector3& at) {
    Engine::GameObject* unit = scene.CreateGameObject(name);
    unit->transform()->SetPosition(at);
    AddShape(scene, name + " Body", Engine::PrimitiveType::Capsule, color,
             at + Engine::Vector3(0.0f, 1.0f, 0.0f), {0.8f, 1.0f, 0.8f})
        ->transform()
        ->SetParent(unit->transform());
    return unit;
}

HealthbarBehaviour* AddBar(const Engine::ObjectTemplate& barTemplate, Engine::GameObject* unit) {
    Engine::GameObject* bar = Engine::Instantiate(barTemplate, unit->transform());
    // Inactive children are searched too. AddUnit dereferences the result, so the template has to
    // hold a HealthbarBehaviour.
    return bar->GetComponentInChildren<HealthbarBehaviour>(true);
}

// `icon` serves as both object name and sprite name, and `tint` colours both the capsule and the
// icon.
StandInEnemy* AddOffscreenEnemy(Engine::Scene& scene, const std::string& icon, const Engine::Color& tint,
                                const Engine::Vector3& at) {
    Engine::GameObject* object = AddUnitBody(scene, icon, tint, at);
    auto* enemy = object->AddComponent<StandInEnemy>();
    enemy->iconTint = tint;
    enemy->iconSprite = icon;
    enemy->SetEnemyData(0, false);
    return enemy;
}

}  // namespace

void UnitsTestScene::Build(Engine::Scene& scene) {
    // An existing tween runner is reused; otherwise one is created before anything that may start
    // a fade.
    if (!Tween::Instance()) {
        scene.CreateGameObject("Tween")->AddComponent<Tween>()->Init(64, 8, 8);
    }
    AddStage(scene);
    const Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    // Without a database all three lookups yield null, so the single check below covers that case
    // as well.
    const auto* unitBar = database ? database->Find<Engine::ObjectTemplate>("unit_healthbar") : nullptr;
    const auto* playerBar = database ? database->Find<Engine::ObjectTemplate>("player_healthbar") : nullptr;
    const auto* arrows =
        database ? database->Find<Engine::ObjectTemplate>("offscreen_indicators_canvas") : nullptr;
    if (!unitBar || !playerBar || !arrows) {
        Engine::Debug::LogError("Units: the health bar and arrow templates are missing");
        // The stage is already built at this point, so a failed lookup still leaves a camera, a
        // light and a floor.
        return;
    }
    auto* showcase = scene.CreateGameObject("Units Showcase")->AddComponent<UnitsShowcase>();
    const Engine::Color grey(0.55f, 0.57f, 0.6f, 1.0f);
    Engine::GameObject* enemy = AddUnitBody(scene, "Enemy", grey, {-4.0f, 0.0f, 10.0f});
    // The hit leaves this enemy at 100 - 30 = 70, the elite at 40 and the player at 85, giving
    // three trails of different length.
    showcase->AddUnit(AddBar(*unitBar, enemy), enemy->transform(), 100.0f, 100.0f, 30.0f, 3, false);
    Engine::GameObject* elite = AddUnitBody(scene, "Elite", grey, {0.0f, 0.0f, 10.0f});
    showcase->AddUnit(AddBar(*unitBar, elite), elite->transform(), 100.0f, 100.0f, 60.0f, 5, true);
    Engine::GameObject* player =
        AddUnitBody(scene, "Player", Engine::Color(0.25f, 0.45f, 0.85f, 1.0f), {4.0f, 0.0f, 10.0f});
    showcase->AddUnit(AddBar(*playerBar, player), player->transform(), 100.0f, 100.0f, 15.0f,
                      HealthbarBehaviour::HEALTH_NUMBER_LEVEL, false);

    // Both positions lie outside the view. Taking 40 degrees as the vertical field of view and a
    // 16:9 image, the first is about 27.5 deep, where half the width is 17.8, so x = 26 is off to
    // the right. The second is about 45.5 deep, with half extents of 29.5 by 16.6, and sits 40 to
    // the left and 31 up.
    std::vector<Engine::Ref<StandInEnemy>> offscreen = {
        AddOffscreenEnemy(scene, "EnemyIcon_Pistol", Engine::Color(0.87f, 0.42f, 0.13f, 1.0f),
                          {26.0f, 0.0f, 9.0f}),
        AddOffscreenEnemy(scene, "EnemyIcon_Grenader", Engine::Color(0.5f, 0.35f, 0.84f, 1.0f),
                          {-40.0f, 0.0f, 45.0f}),
    };
    Engine::GameObject* arrowCanvas = Engine::Instantiate(*arrows);
    scene.Adopt(arrowCanvas);
    // The callback outlives Build, so it captures the references by value and skips enemies that
    // have since been destroyed. Setting it here works whether or not the panel has already run
    // Awake, because Awake only fills an empty source.
    arrowCanvas->GetComponentInChildren<OffscreenIndicatorsPanel>()->SetEnemySource([offscreen] {
        std::vector<IEnemyBehavior*> alive;
        for (const Engine::Ref<StandInEnemy>& standIn : offscreen) {
            if (standIn) {
                alive.push_back(standIn.Get());
            }
        }
        return alive;
    });
}

}  // namespace Lumaris::Ironpact
