/*
 * Assembles the enemies' test room in code: camera, light, effects, enemy controller, floor,
 * movable cover, navigation mesh and target. Both public entry points go through BuildScene and
 * differ in one flag, which is passed on to EnemiesTestScript. That script drives the scene
 * afterwards and takes ownership of the navigation data. Without the enemies database the build
 * stops before the room is made.
 */
#include "enemies/testscene/EnemiesTestScene.h"

#include <memory>
#include <string>

#include "core/physics/PhysicsHelper.h"
#include "core/tween/Tween.h"
#include "enemies/EnemiesDatabase.h"
#include "enemies/EnemyController.h"
#include "enemies/testscene/EnemiesTestScript.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/navigation/NavMeshController.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {
namespace {

constexpr float REFERENCE_PLAYER_HEALTH = 100.0f;
constexpr int REFERENCE_DAMAGE = 10;
constexpr WeaponType REFERENCE_WEAPON = WeaponType::MyPistol;
const Engine::Vector3 FLOOR_SIZE{80.0f, 1.0f, 80.0f};
const Engine::Vector3 COVER_SIZE{0.6f, 3.0f, 4.0f};

// The unit cube is scaled to size, so position is the box's centre: the floor, 1 high and centred
// at y = -0.5, has its top at y = 0, where enemies spawn.
Engine::GameObject* AddBox(Engine::Scene& scene, const std::string& name, const Engine::Color& color,
                           const Engine::Vector3& position, const Engine::Vector3& size, int layer,
                           Engine::Transform* parent) {
    Engine::GameObject* object = scene.CreateGameObject(name);
    object->SetLayer(layer);
    object->transform()->SetParent(parent);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(size);
    object->AddComponent<Engine::MeshFilter>(Engine::PrimitiveType::Cube);
    // Each box gets its own material, so setting its colour does not tint the others.
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, name);
    material->SetColor(color);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    object->AddComponent<Engine::BoxCollider>();
    return object;
}

void AddCameraAndLight(Engine::Scene& scene) {
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Tilted 60 degrees down from a height of 24, the view meets the ground about 24 / tan 60 =
    // 13.9 units ahead, near z = 9.4, between the line-up's rows at z = 6 and z = 12.
    cameraObject->transform()->SetPosition({0.0f, 24.0f, -4.5f});
    cameraObject->transform()->SetEulerAngles({60.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = Engine::Color(0.19f, 0.3f, 0.47f, 1.0f);
    scene.CreateGameObject("Directional Light")
        ->AddComponent<Engine::Light>()
        ->transform()
        ->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

StandInCharacter* AddTarget(Engine::Scene& scene) {
    Engine::GameObject* object = scene.CreateGameObject("Target");
    object->SetLayer(PhysicsHelper::LAYER_PLAYER());
    object->SetTag(PhysicsHelper::TAG_PLAYER);
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    // With a height of 2, a centre at y = 1 puts the capsule's foot at the object's origin, so the
    // target can be placed by its ground position.
    capsule->SetCenter({0.0f, 1.0f, 0.0f});
    // Kinematic, because the script sets the target's position directly and physics must not push
    // it away.
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto* character = object->AddComponent<StandInCharacter>();
    character->Reload(true);
    character->Activate(false);
    ICharacterBehaviour::SetLive(character);
    return character;
}

// The game's effects, which hits, shots and blasts play.
void AddParticles(Engine::Scene& scene) {
    const Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    const auto* controller =
        database ? database->Find<Engine::ObjectTemplate>("effects_particles_controller") : nullptr;
    // A missing template is logged but does not end the build; the scene goes on without effects.
    if (!controller) {
        Engine::Debug::LogError("EnemiesTest: the effects template is missing");
        return;
    }
    Engine::GameObject* object = Engine::Instantiate(*controller);
    scene.Adopt(object);
    object->GetComponent<ParticlesController>()->Init();
}

// Returns false when the database cannot be found, which makes BuildScene give up, since enemies
// get their stats from it.
bool AddEnemyController(Engine::Scene& scene) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    auto* controller = scene.CreateGameObject("Enemy Controller")->AddComponent<EnemyController>();
    controller->database = Engine::RecordRef<EnemiesDatabase>("enemies_database", database);
    EnemiesDatabase* enemies = controller->database.Get();
    if (!enemies) {
        Engine::Debug::LogError("EnemiesTest: the enemies database is missing");
        return false;
    }
    // A reference gun of its own: the scene runs without the weapons, so the authored health stays.
    const WeaponStageDamage gun{REFERENCE_WEAPON, DuoInt{REFERENCE_DAMAGE, REFERENCE_DAMAGE}};
    enemies->InitialiseStatsRealation(REFERENCE_PLAYER_HEALTH, {gun});
    enemies->SetCurrentCharacterStats(REFERENCE_PLAYER_HEALTH, static_cast<float>(REFERENCE_DAMAGE),
                                      REFERENCE_WEAPON, DifficultySettings{});
    return true;
}

}  // namespace

void EnemiesTestScene::Build(Engine::Scene& scene) {
    BuildScene(scene, false);
}

void EnemiesTestScene::BuildLineUp(Engine::Scene& scene) {
    BuildScene(scene, true);
}

void EnemiesTestScene::BuildScene(Engine::Scene& scene, bool lineUpOnly) {
    // An existing Tween is kept; a second one is not created. The enemy states' delayed calls rely
    // on it.
    if (!Tween::Instance()) {
        scene.CreateGameObject("Tween")->AddComponent<Tween>()->Init(300, 30, 30);
    }
    AddCameraAndLight(scene);
    AddParticles(scene);
    if (!AddEnemyController(scene)) {
        return;
    }
    Engine::GameObject* level = scene.CreateGameObject("[LEVEL]");
    AddBox(scene, "Floor", Engine::Color(0.36f, 0.4f, 0.34f, 1.0f), {0.0f, -0.5f, 0.0f}, FLOOR_SIZE,
           PhysicsHelper::LAYER_GROUND(), level->transform());
    // Unlike the floor, the cover has no parent and so stays outside the level object given to the
    // navigation controller. It starts 50 below the room and is moved into place by the script.
    Engine::GameObject* cover =
        AddBox(scene, "Cover", Engine::Color(0.45f, 0.42f, 0.38f, 1.0f), {0.0f, -50.0f, 0.0f}, COVER_SIZE,
               PhysicsHelper::LAYER_OBSTACLE(), nullptr);
    cover->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    // The controller gets a raw pointer while the script receives ownership below. Moving the
    // unique_ptr leaves the data at the same address, so that pointer stays valid for as long as
    // the script keeps it.
    auto navMeshData = std::make_unique<Engine::NavMeshData>();
    LevelSystem::NavMeshController::Initialise(level, navMeshData.get());
    LevelSystem::ActiveRoom::Initialise(level);
    // Has to follow both the floor's creation and Initialise, or there would be no ground or no
    // data to build the mesh with.
    LevelSystem::NavMeshController::RecalculateNavMesh();

    auto* script = scene.CreateGameObject("Enemies Test Script")->AddComponent<EnemiesTestScript>();
    script->Setup(AddTarget(scene), cover->transform(), lineUpOnly, std::move(navMeshData));
}

}  // namespace Lumaris::Ironpact
