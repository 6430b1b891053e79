/*
 * Prepares the given scene for the combat test and then hands over to CombatTestScript. Build
 * works in a fixed order: modules, tween engine and easings, input, controllers, effects, camera
 * and light, then the yard. The script is added last because it spawns the character and the
 * enemies through what these steps set up, namely the controllers, Control and ActiveRoom. Assets
 * are looked up by id in the main database, and the helpers for modules, templates and materials
 * pass over an id that is not found.
 */
#include "gameplay/guns/testscene/CombatTestScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/init/InitModule.h"
#include "core/tween/CustomEasingFunction.h"
#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialRecord.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/guns/testscene/CombatTestScript.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/input/Control.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {
namespace {

// Distance from the yard's centre to the middle of each wall; the walls are 0.6 thick, so their
// inner faces stand at 11.7.
constexpr float YARD_HALF_SIZE = 12.0f;

// A missing database or module is skipped without a log, so a mistyped id shows only through what
// the module would have created.
void StartModule(const char* id) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    if (InitModule* module = database ? database->Find<InitModule>(id) : nullptr) {
        module->CreateComponent();
    }
}

// The named easings the start-up gives the tween engine (the gun's pop-in uses one).
void StartEasings() {
    // The functions are copied out of the database records, so Ease gets values of its own;
    // without a database it is still initialised, with an empty list.
    std::vector<CustomEasingFunction> functions;
    if (Engine::AssetDatabase* database = Engine::AssetDatabase::Main()) {
        for (const CustomEasingFunction* function : database->GetAll<CustomEasingFunction>()) {
            functions.push_back(*function);
        }
    }
    Ease::Init(std::move(functions));
}

// Must run before the script spawns the character: SpawnCharacter asks CharactersController for
// the selected character and WeaponsController for the gun's data. Each controller is given its
// database before its own Initialise is called.
void StartControllers(Engine::Scene& scene) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    Engine::GameObject* holder = scene.CreateGameObject("Scripts Holder");
    auto* upgrades = holder->AddComponent<UpgradesController>();
    upgrades->upgradesDatabase = Engine::RecordRef<UpgradesDatabase>("upgrades_database", database);
    upgrades->Initialise();
    auto* weapons = holder->AddComponent<WeaponsController>();
    weapons->database = Engine::RecordRef<WeaponDatabase>("weapon_database", database);
    weapons->Initialise();
    auto* characters = holder->AddComponent<CharactersController>();
    characters->database = Engine::RecordRef<CharactersDatabase>("characters_database", database);
    characters->Initialise();
}

void Instantiate(const char* templateId) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    if (const auto* prefab = database ? database->Find<Engine::ObjectTemplate>(templateId) : nullptr) {
        Engine::Instantiate(*prefab);
    }
}

// Null when the database or the record is missing; AddBlock then hands that null on to the
// renderer.
std::shared_ptr<Engine::Material> Look(const char* materialId) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    const auto* record = database ? database->Find<Engine::MaterialRecord>(materialId) : nullptr;
    return record ? record->material() : nullptr;
}

// A box that stops shots and projectiles (or carries the walkers, on the ground layer) and shows itself.
void AddBlock(Engine::Scene& scene, Engine::Transform* level, const char* name, const Engine::Vector3& at,
              const Engine::Vector3& size, const char* layer, const char* material) {
    Engine::GameObject* block = scene.CreateGameObject(name);
    block->SetLayer(Engine::LayerMask::NameToLayer(layer));
    block->transform()->SetParent(level, false);
    block->transform()->SetPosition(at);
    // The size goes to the collider and to the scale of the child "Look", while the block itself
    // stays unscaled. Scaling the block as well would apply the size twice to both.
    block->AddComponent<Engine::BoxCollider>()->SetSize(size);
    Engine::GameObject* look = scene.CreateGameObject("Look");
    look->transform()->SetParent(block->transform(), false);
    look->transform()->SetLocalScale(size);
    look->AddComponent<Engine::MeshFilter>(Engine::PrimitiveType::Cube);
    look->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Look(material));
}

void AddYard(Engine::Scene& scene, Engine::Transform* level) {
    AddBlock(scene, level, "Floor", {0.0f, -0.5f, 0.0f}, {2.0f * YARD_HALF_SIZE, 1.0f, 2.0f * YARD_HALF_SIZE},
             "Ground", "mat_combat_floor");
    // Each pass places one side wall and one end wall, so two passes close the square. A height of
    // 1.5 centred at 0.75 makes the walls rise from the floor at 0 to 1.5.
    for (float side : {-YARD_HALF_SIZE, YARD_HALF_SIZE}) {
        AddBlock(scene, level, "Side Wall", {side, 0.75f, 0.0f}, {0.6f, 1.5f, 2.0f * YARD_HALF_SIZE},
                 "Obstacle", "mat_combat_wall");
        AddBlock(scene, level, "End Wall", {0.0f, 0.75f, side}, {2.0f * YARD_HALF_SIZE, 1.5f, 0.6f},
                 "Obstacle", "mat_combat_wall");
    }
}

}  // namespace

void CombatTestScene::Build(Engine::Scene& scene) {
    Engine::Application::SetTargetFrameRate(60);
    // With VSync off, the frame rate target above is what paces the test.
    Engine::QualitySettings::SetVSyncCount(0);
    for (const char* module : {"save_module", "audio_module"}) {
        StartModule(module);
    }
    Engine::GameObject* services = scene.CreateGameObject("Services");
    // A tween engine that already runs is kept; a second one is not added.
    if (!Tween::Instance()) {
        services->AddComponent<Tween>()->Init(600, 400, 100);
    }
    StartEasings();
    // Keyboard input is chosen because the script walks the character by pressing virtual W and S
    // keys.
    Control::Init(InputType::Keyboard, nullptr, services);
    Control::CreateDeviceControl(InputType::Keyboard);
    StartControllers(scene);
    Instantiate("effects_particles_controller");
    Instantiate("effects_floating_text_controller");

    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = Engine::Color(0.13f, 0.16f, 0.22f, 1.0f);
    Engine::GameObject* light = scene.CreateGameObject("Directional Light");
    light->AddComponent<Engine::Light>();
    light->transform()->SetEulerAngles({55.0f, -30.0f, 0.0f});

    Engine::GameObject* level = scene.CreateGameObject("[LEVEL]");
    // Has to come before any enemy is spawned: it empties the room's lists and sets the object
    // that spawned enemies are parented to.
    LevelSystem::ActiveRoom::Initialise(level);
    AddYard(scene, level->transform());

    auto* script = scene.CreateGameObject("Combat Test")->AddComponent<CombatTestScript>();
    // The camera gets no position here; the script's LateUpdate places it from this transform.
    script->cameraTransform = cameraObject->transform();
}

}  // namespace Lumaris::Ironpact
