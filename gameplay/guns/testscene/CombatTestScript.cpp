/*
 * Runs the combat test as one chain of coroutines. Start launches Play, which spawns the character
 * and then awaits Walk, BehindTheWall, a Wave per remaining gun and HurtUntilDeath in turn, so a
 * step begins only when the one before has ended. Beside this chain, FixedUpdate watches for shots
 * fired on the move and LateUpdate keeps the camera on the character. They share the character
 * reference, which can become empty, and the died flag, which the OnDied event sets. Waits for
 * kills have a time limit, so a gun that fails to kill lowers the logged count and does not halt
 * the test.
 */
#include "gameplay/guns/testscene/CombatTestScript.h"

#include <vector>

#include "core/tween/TransformTweenCases.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Debug.h"
#include "engine/render/MaterialRecord.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/guns/BaseGunBehavior.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/EnemyEntityData.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"
#include "gameplay/testscene/StandInEnemy.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/input/Control.h"

namespace Lumaris::Ironpact {
namespace {

// Near the yard's -z end, which leaves room to walk towards +z.
const Engine::Vector3 SPAWN_POINT{0.0f, 0.0f, -7.0f};

// Searches the whole active scene on each call and keeps nothing between calls; FixedUpdate
// compares successive results.
int FlyingProjectiles() {
    std::vector<PlayerBulletBehavior*> flying;
    Engine::SceneManager::GetActiveScene().FindObjectsOfType<PlayerBulletBehavior>(flying, false);
    return static_cast<int>(flying.size());
}

bool AllDead(const std::vector<Engine::Ref<StandInEnemy>>& enemies) {
    for (const auto& enemy : enemies) {
        if (enemy && !enemy->IsDead()) {
            return false;
        }
    }
    return true;
}

int DeadCount(const std::vector<Engine::Ref<StandInEnemy>>& enemies) {
    int dead = 0;
    for (const auto& enemy : enemies) {
        dead += enemy && enemy->IsDead() ? 1 : 0;
    }
    return dead;
}

}  // namespace

void CombatTestScript::Start() {
    // The event belongs to the class, not to one character, and the handler captures this. The
    // token is kept so that OnDestroy can remove the handler before the captured pointer goes
    // stale.
    deathToken = ICharacterBehaviour::OnDied.Add([this] {
        died = true;
        Log("character died");
    });
    StartCoroutine(Play());
}

void CombatTestScript::OnDestroy() {
    ICharacterBehaviour::OnDied.Remove(deathToken);
}

void CombatTestScript::Log(const std::string& message) const {
    Engine::Debug::Log("CombatTest: " + message + " (frame " + std::to_string(Engine::Time::frameCount) +
                       ")");
}

// Spawned in the order the level controller spawns the player: stats, set-up, graphics, gun.
void CombatTestScript::SpawnCharacter() {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    const auto* settings = database ? database->Find<LevelSystem::GameSettings>("game_settings") : nullptr;
    const Engine::ObjectTemplate* prefab = settings ? settings->PlayerPrefab() : nullptr;
    const Character* selected = CharactersController::SelectedCharacter();
    // On this early return character stays empty, which Play checks before it goes on.
    if (!prefab || !selected) {
        Engine::Debug::LogError("CombatTest: no player template or no selected character");
        return;
    }
    Engine::GameObject* player = Engine::Instantiate(*prefab);
    auto* spawned = player->GetComponent<CharacterBehaviour>();
    character = spawned;
    if (const CharacterUpgrade* upgrade = selected->GetCurrentUpgrade()) {
        spawned->SetStats(upgrade->Stats());
    }
    spawned->Initialise();
    if (const CharacterStageData* stage = selected->GetCurrentStage()) {
        spawned->SetGraphics(stage->Prefab(), false, false);
    }
    spawned->SetGun(WeaponsController::GetWeaponData(WeaponType::MyPistol), false, false, false);
    // The position is set before Activate and ActivateMovement, so the character is already at its
    // spawn point when it starts to act.
    spawned->SetPosition(SPAWN_POINT);
    spawned->Activate(false);
    spawned->ActivateMovement();
    Control::EnableMovementControl();
    Log("spawned");
}

// The cast is unchecked, so the "combat_enemy" template must carry a StandInEnemy.
StandInEnemy* CombatTestScript::SpawnStandIn(const Engine::Vector3& at, float hp, bool elite) {
    const auto* prefab = Engine::AssetDatabase::Main()->Find<Engine::ObjectTemplate>("combat_enemy");
    LevelSystem::EnemyEntityData entity;
    entity.Position = at;
    const Engine::Vector3 toCharacter = character ? character->transform()->position() - at : -at;
    entity.Rotation = Engine::Quaternions::LookRotation({toCharacter.x, 0.0f, toCharacter.z});
    entity.IsElite = elite;
    auto* enemy = static_cast<StandInEnemy*>(LevelSystem::ActiveRoom::SpawnEnemy(*prefab, entity, true));
    // SpawnEnemy has already run SetEnemyData and Initialise by now, so the health is written
    // afterwards and SetEnemyData is called once more with it in place.
    enemy->hp = hp;
    enemy->SetEnemyData(0, elite);
    return enemy;
}

Engine::Routine CombatTestScript::Play() {
    SpawnCharacter();
    if (!character) {
        co_return;
    }
    // The gun's object becoming active is taken as the sign that the jump-in has finished.
    co_await Engine::WaitUntil{[this] {
        BaseGunBehavior* gun = character ? character->Weapon() : nullptr;
        return gun && gun->gameObject()->activeSelf();
    }};
    Log("jumped in");
    co_await Engine::WaitForSeconds{0.5f};

    // The first stand-ins are in range while the character walks up: it must not shoot on the move.
    const Engine::Vector3 ahead = SPAWN_POINT + Engine::Vector3{0.0f, 0.0f, 9.0f};
    // Spawn z is -7 and ahead adds 9, so the pair stands at z = 2, 1.6 to either side of the
    // walking line.
    std::vector<Engine::Ref<StandInEnemy>> first{
        SpawnStandIn(ahead + Engine::Vector3{-1.6f, 0.0f, 0.0f}, 30.0f, false),
        SpawnStandIn(ahead + Engine::Vector3{1.6f, 0.0f, 0.0f}, 30.0f, false)};
    co_await Walk({0.0f, 0.0f, 1.0f}, 0.9f);
    Log("stopped");
    float waited = 0.0f;
    while (!AllDead(first) && waited < WAVE_TIME_LIMIT) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime;
    }
    Log("MyPistol killed " + std::to_string(DeadCount(first)) + " of 2");
    co_await Engine::WaitForSeconds{1.0f};

    // MyPistol and AK47 have scenes of their own, so the list below holds only the other six guns.
    co_await BehindTheWall();
    const std::pair<WeaponType, const char*> guns[] = {{WeaponType::M4Gun, "M4Gun"},
                                                       {WeaponType::MyMiniGun, "MyMiniGun"},
                                                       {WeaponType::Minigun, "Minigun"},
                                                       {WeaponType::Shotgun, "Shotgun"},
                                                       {WeaponType::LavaLauncher, "LavaLauncher"},
                                                       {WeaponType::TeslaGun, "TeslaGun"}};
    for (const auto& [weapon, name] : guns) {
        // Wave takes its name by reference, and the string made here from the literal lives until
        // this co_await expression ends. Storing the Routine and awaiting it later would leave
        // that reference dangling.
        co_await Wave(weapon, name);
    }
    co_await HurtUntilDeath();
    co_await Engine::WaitForSeconds{2.0f};
    Log("done");
}

Engine::Routine CombatTestScript::Walk(Engine::Vector3 direction, float seconds) {
    // Only the sign of z matters: above 0 presses W, anything else presses S, and x is ignored.
    const Engine::KeyCode key = direction.z > 0.0f ? Engine::KeyCode::W : Engine::KeyCode::S;
    Engine::VirtualInput::KeyDown(key);
    Log("walking");
    co_await Engine::WaitForSeconds{seconds};
    Engine::VirtualInput::KeyUp(key);
    // Releasing the key need not stop the character at once, so the routine ends only when it
    // really stands still. A character that is gone also ends the wait.
    co_await Engine::WaitUntil{[this] { return !character || !character->IsMoving(); }};
}

// A stand-in straight behind a wall: the ring says it cannot be reached and nothing fires, until it
// steps out from behind the wall and dies.
Engine::Routine CombatTestScript::BehindTheWall() {
    character->SetGun(WeaponsController::GetWeaponData(WeaponType::AK47), true, true, false);
    Log("gun AK47");
    const Engine::Vector3 at = character->transform()->position();
    Engine::GameObject* wall = Engine::GameObject::Create("Cover Wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("Obstacle"));
    wall->transform()->SetPosition(at + Engine::Vector3{0.0f, 1.25f, 2.6f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({2.4f, 2.5f, 0.5f});
    Engine::GameObject* look = Engine::GameObject::Create("Look");
    look->transform()->SetParent(wall->transform(), false);
    look->transform()->SetLocalScale({2.4f, 2.5f, 0.5f});
    look->AddComponent<Engine::MeshFilter>(Engine::PrimitiveType::Cube);
    if (const auto* material =
            Engine::AssetDatabase::Main()->Find<Engine::MaterialRecord>("mat_combat_wall")) {
        look->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material->material());
    }
    Engine::Ref<StandInEnemy> hidden = SpawnStandIn(at + Engine::Vector3{0.0f, 0.0f, 5.0f}, 40.0f, false);
    co_await Engine::WaitForSeconds{1.5f};
    if (character->TargetRingColor() == character->targetRingDisabledColor && hidden &&
        hidden->Health() == 40.0f) {
        Log("ring unreachable behind the wall");
    } else {
        Engine::Debug::LogError("CombatTest: a stand-in behind a wall was not shown unreachable");
    }
    // The step aside must clear the wall's half width of 1.2. From 3.2 to the side at depth 5, the
    // straight line to the character passes the wall's near face at 3.2 * 2.35 / 5, about 1.5, and
    // so misses it.
    TransformTweenCases::DOMove(hidden.Get(),
                                hidden->transform()->position() + Engine::Vector3{3.2f, 0.0f, 0.0f}, 1.0f);
    bool reachable = false;
    float waited = 0.0f;
    while (hidden && !hidden->IsDead() && waited < WAVE_TIME_LIMIT) {
        // Latched, because the colour may have changed again by the time the loop ends.
        reachable = reachable || character->TargetRingColor() == character->targetRingActiveColor;
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime;
    }
    if (reachable) {
        Log("ring reachable once it stepped out");
    }
    Log(std::string("AK47 killed ") + (hidden && hidden->IsDead() ? "1" : "0") + " of 1");
    co_await Engine::WaitForSeconds{1.0f};
    // Removed so that it does not block the shots of the waves that follow.
    Engine::Destroy(wall);
}

Engine::Routine CombatTestScript::Wave(WeaponType weapon, const std::string& name) {
    character->SetGun(WeaponsController::GetWeaponData(weapon), true, true, false);
    Log("gun " + name);
    co_await Engine::WaitForSeconds{0.4f};
    const Engine::Vector3 at = character->transform()->position();
    const bool eliteWave = weapon == WeaponType::M4Gun;
    std::vector<Engine::Ref<StandInEnemy>> wave{
        SpawnStandIn(at + Engine::Vector3{-2.0f, 0.0f, 4.0f}, 40.0f, eliteWave),
        SpawnStandIn(at + Engine::Vector3{2.4f, 0.0f, 4.6f}, 40.0f, false)};
    bool eliteRing = false;
    float waited = 0.0f;
    while (!AllDead(wave) && waited < WAVE_TIME_LIMIT) {
        // Sampled each frame, since the ring may show this colour for only part of the wave.
        eliteRing = eliteRing || character->TargetRingColor() == character->targetRingSpecialColor;
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime;
    }
    if (eliteWave && eliteRing) {
        Log("elite ring");
    }
    Log(name + " killed " + std::to_string(DeadCount(wave)) + " of 2");
    co_await Engine::WaitForSeconds{1.4f};
}

Engine::Routine CombatTestScript::HurtUntilDeath() {
    Log("hurting the character");
    // The loop ends through the OnDied handler set up in Start, or when the character no longer
    // exists.
    while (character && !died) {
        character->TakeDamage(35.0f);
        co_await Engine::WaitForSeconds{0.4f};
    }
}

void CombatTestScript::FixedUpdate() {
    const int flying = FlyingProjectiles();
    // Only a rise in the count is an error. With two projectiles in flight when the walk starts, 2
    // > 2 is false, so shots fired while standing are not blamed on the walk.
    if (character && character->IsMoving() && flying > flyingBefore) {
        Engine::Debug::LogError("CombatTest: a shot while moving");
    }
    // Updated while standing too; otherwise the first step of a walk would be compared with an old
    // count.
    flyingBefore = flying;
}

void CombatTestScript::LateUpdate() {
    if (character && cameraTransform) {
        const Engine::Vector3 focus = character->transform()->position();
        // With the default offset and the character at (0, 0, -7), the camera sits at (0, 20.5,
        // -15) and looks down at a point 0.8 above the character's position.
        cameraTransform->SetPosition(focus + cameraOffset);
        cameraTransform->LookAt(focus + Engine::Vector3{0.0f, 0.8f, 0.0f});
    }
}

}  // namespace Lumaris::Ironpact
