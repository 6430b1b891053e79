/*
 * Drives a run through a level: it picks the level from the save, builds its rooms one after
 * another, starts play, opens exits, and pays out and advances the save at the end. Initialise
 * must come first, since it creates the level object the rooms hang from. LoadLevel then splits
 * the rewards and builds room 0, and OnGameStarted sets the character and enemies going once the
 * navigation mesh is ready. Each exit leads either to the next room or to completion. The state is
 * shared by all methods, and delayed callbacks read it when they run, not when they are made.
 */
#include "gameplay/level/LevelController.h"

#include <cmath>
#include "core/loading/GameLoading.h"
#include "core/save/SaveController.h"

#include "enemies/EnemyController.h"
#include "enemies/IEnemySource.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/characters/IPlayerCharacter.h"
#include "gameplay/game/GameController.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/ExitPointBehaviour.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelSave.h"
#include "gameplay/level/LevelsDatabase.h"
#include "gameplay/level/PedestalBehavior.h"
#include "gameplay/level/WorldData.h"
#include "gameplay/navigation/NavMeshCallback.h"
#include "gameplay/navigation/NavMeshController.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/audio/AudioController.h"
#include "presentation/audio/CustomMusicController.h"
#include "presentation/camera/CameraController.h"
#include "presentation/haptic/Haptic.h"
#include "presentation/input/Control.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/Overlay.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/CurrencyController.h"
#include "progression/experience/ExperienceHook.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::LevelSystem {
namespace {

using Ironpact::DropableItemType;
using Ironpact::DropData;

DropData CoinsDrop(int amount) {
    DropData drop;
    drop.dropType = DropableItemType::Currency;
    drop.currencyType = DropData::COINS;
    drop.amount = amount;
    return drop;
}

// Just the first coin entry feeds the split between rooms and chests; null means the level has no
// coin reward.
const DropData* FirstCoinsDrop(const LevelData& level) {
    for (const DropData& drop : level.dropData) {
        if (drop.IsCoins()) {
            return &drop;
        }
    }
    return nullptr;
}

// Wraps a plain function as a navigation callback: it runs at once if the mesh is ready and
// otherwise waits for it.
void WhenNavMeshIsReady(std::function<void()> callback) {
    NavMeshController::InvokeOrSubscribe(std::make_shared<NavMeshCallback>(std::move(callback)));
}

// Reads as zero while the currency module is not up, so the coin text can still be shown.
int CoinBalance() {
    return CurrencyController::IsInitialized() ? CurrencyController::Get(CurrencyType::Coins) : 0;
}

}  // namespace

// Resets the progress flags and counters but no pointers; Initialise and Unload clear the level
// and world themselves.
void LevelController::ClearFlags() {
    isLevelLoaded = false;
    isGameplayActive = false;
    manualExitActivation = false;
    isExitEntered = false;
    lastLevelMoneyCollected = 0;
    currentRoomIndex = 0;
}

void LevelController::Initialise() {
    ClearFlags();
    loadedLevel = nullptr;
    activeWorldData = nullptr;
    pedestalBehavior = nullptr;
    levelSettings = Ironpact::GameController::Settings();
    levelsDatabase = levelSettings ? levelSettings->LevelsDatabase() : nullptr;
    // Returning here leaves the save and the level object unset; LoadLevel checks the database for
    // this reason and does nothing without it.
    if (!levelsDatabase) {
        Engine::Debug::LogError("[Level Controller] The game settings name no levels database");
        return;
    }
    levelsDatabase->Initialise();
    levelSave = SaveController::GetSaveObject<Ironpact::LevelSave>(Ironpact::LevelSave::UNIQUE_NAME);

    Engine::GameObject* root = Engine::GameObject::Create(LEVEL_OBJECT_NAME);
    root->transform()->SetPositionAndRotation(Engine::Vector3{0.0f},
                                              Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    root->transform()->SetLocalScale(Engine::Vector3{1.0f});
    levelGameObject = root;
    if (const Engine::ObjectTemplate* backWall = levelSettings->BackWallCollider()) {
        // Parked far off at z = -1000 until LoadRoom moves it to the spawn point of a room.
        backWallCollider = Engine::Instantiate(*backWall, Engine::Vector3{0.0f, 0.0f, -1000.0f},
                                               Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, root->transform());
    }

    // Both calls take the level object, so it has to exist before them.
    NavMeshController::Initialise(root, levelSettings->NavMeshData());
    ActiveRoom::Initialise(root);
    // Set before any level is loaded, so the balance source registered below already has a level
    // to report.
    currentLevelData = levelsDatabase->GetLevel(levelSave->WorldIndex, levelSave->LevelIndex);
    // The function captures nothing and reads the current level on each call, so it follows level
    // changes without being registered again.
    Ironpact::BalanceController::SetActiveLevelSource(
        []() -> std::optional<Ironpact::BalanceController::ActiveLevel> {
            if (!currentLevelData) {
                return std::nullopt;
            }
            return Ironpact::BalanceController::ActiveLevel{currentLevelData->RequiredUpg(),
                                                            ActiveRoom::CurrentWorldIndex(),
                                                            ActiveRoom::CurrentLevelIndex()};
        });
}

// The world is unloaded first, while its pointer is still held. The balance source and the live
// character are then cleared so that other modules stop reaching into a level that has ended.
void LevelController::Unload() {
    if (activeWorldData) {
        activeWorldData->UnloadWorld();
        activeWorldData = nullptr;
    }
    ClearFlags();
    loadedLevel = nullptr;
    Ironpact::BalanceController::SetActiveLevelSource({});
    Ironpact::ICharacterBehaviour::SetLive(nullptr);
    Ironpact::IPlayerCharacter::SetLive(nullptr);
    NavMeshController::UnloadStatic();
}

// Null while no player is spawned or when its template holds no character, so callers check the
// result and go on without one.
Ironpact::ICharacterBehaviour* LevelController::CharacterBehaviour() {
    return playerObject ? playerObject->GetComponent<Ironpact::ICharacterBehaviour>() : nullptr;
}

void LevelController::SpawnPlayer() {
    const Engine::ObjectTemplate* prefab = levelSettings ? levelSettings->PlayerPrefab() : nullptr;
    if (!prefab) {
        // Until the character module is in, the shipped settings name none.
        Engine::Debug::Log(
            "[Level Controller] The game settings name no player template; playing without a character");
        return;
    }
    Engine::GameObject* player = Engine::Instantiate(*prefab);
    player->SetName(CHARACTER_OBJECT_NAME);
    playerObject = player;
    Ironpact::CameraController::SetMainTarget(player->transform());
    Ironpact::ICharacterBehaviour* character = CharacterBehaviour();
    if (!character) {
        Engine::Debug::LogError("[Level Controller] The player template holds no character");
        return;
    }
    Ironpact::ICharacterBehaviour::SetLive(character);
    auto* playerCharacter = player->GetComponent<Ironpact::IPlayerCharacter>();
    const Ironpact::Character* selected = Ironpact::CharactersController::SelectedCharacter();
    // The live character behaviour stays set in this case; what is skipped is the stats, the look
    // and the weapon.
    if (!playerCharacter || !selected) {
        return;
    }
    Ironpact::IPlayerCharacter::SetLive(playerCharacter);
    if (const Ironpact::CharacterUpgrade* upgrade = selected->GetCurrentUpgrade()) {
        playerCharacter->SetStats(upgrade->Stats());
    }
    playerCharacter->Initialise();
    if (const Ironpact::CharacterStageData* stage = selected->GetCurrentStage()) {
        playerCharacter->SetGraphics(stage->Prefab(), false, false);
    }
    playerCharacter->SetGun(Ironpact::WeaponsController::GetCurrentWeapon(), false, false, false);
}

void LevelController::LoadCurrentLevel() {
    if (levelSave) {
        LoadLevel(levelSave->WorldIndex, levelSave->LevelIndex);
    }
}

void LevelController::LoadLevel(int worldIndex, int levelIndex) {
    // A loaded level has to go through UnloadLevel before another can be loaded; a second call is
    // ignored.
    if (isLevelLoaded || !levelsDatabase) {
        return;
    }
    LevelData* level = levelsDatabase->GetLevel(worldIndex, levelIndex);
    if (!level) {
        Engine::Debug::LogError("[Level Controller] The levels database holds no level");
        return;
    }
    // Set after the lookup has succeeded, so a failed one leaves the way open for another try.
    isLevelLoaded = true;
    isExitEntered = false;
    ActiveRoom::SetLevelData(level);
    currentLevelData = level;
    level->OnLevelInitialised();
    // The first overload gave the room the level's data; this one gives it the indices that were
    // asked for, which the area text and the balance source read.
    ActiveRoom::SetLevelData(worldIndex, levelIndex);
    ActivateWorld(level->World());
    // Placed after the level and its indices are set, because the balance source reports both.
    Ironpact::BalanceController::UpdateDifficulty();

    lastLevelMoneyCollected = 0;
    Control::DisableMovementControl();

    UpdateCoinsText(lastLevelMoneyCollected + CoinBalance());
    if (auto* game = UIController::GetPage<Ironpact::UIGame>()) {
        game->InitRoomsUI(level->rooms);
    }
    if (auto* menu = UIController::GetPage<Ironpact::UIMainMenu>()) {
        menu->UpdateLevelText();
        if (Ironpact::LevelProgressionPanel* panel = menu->GetLevelProgressionPanel()) {
            panel->LoadPanel();
        }
    }

    currentRoomIndex = 0;
    // Has to come before LoadRoom, which hands out the shares worked out here.
    DistributeRewardBetweenRooms();
    LoadRoom(0);

    // The character stands in the room behind the menu with its agent off; OnGameStarted turns the
    // agent on again.
    if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
        character->DisableAgent();
        character->HideHealthbar();
    }
    LoadPedestal();
}

// Keeps a world that is already active, so consecutive levels of one world do not reload it.
// Passing null unloads the old world and leaves none active.
void LevelController::ActivateWorld(WorldData* data) {
    if (activeWorldData && activeWorldData == data) {
        return;
    }
    if (activeWorldData) {
        activeWorldData->UnloadWorld();
    }
    activeWorldData = data;
    if (data) {
        data->LoadWorld();
    }
}

PedestalBehavior* LevelController::GetPedestalBehavior() {
    // The scene is searched only while no pedestal is known, so one given through
    // SetPedestalBehavior is used without a search.
    if (!pedestalBehavior) {
        pedestalBehavior = Engine::FindObjectOfType<PedestalBehavior>();
    }
    return pedestalBehavior.Get();
}

void LevelController::SetPedestalBehavior(PedestalBehavior* pedestal) {
    pedestalBehavior = pedestal;
}

void LevelController::LoadPedestal() {
    if (PedestalBehavior* pedestal = GetPedestalBehavior()) {
        pedestal->PlaceCharacter();
    }
}

// The share is computed in single precision, as the level data's numbers were tuned with it.
std::vector<int> LevelController::SplitIntEqually(int value, int partsAmount) {
    std::vector<int> parts;
    // No parts gives an empty list and also avoids dividing by zero.
    if (partsAmount < 1) {
        return parts;
    }
    const int share =
        static_cast<int>(std::floor(static_cast<float>(value) / static_cast<float>(partsAmount)));
    parts.assign(static_cast<std::size_t>(partsAmount), share);
    // Rounding down can leave a remainder, which goes to the last part: 10 in 4 parts gives a
    // share of 2 and a remainder of 2, so 2, 2, 2, 4.
    if (share * partsAmount < value) {
        parts.back() += value - share * partsAmount;
    }
    return parts;
}

// Splits the first coin reward evenly over the rooms and the counted chests, with the room shares
// first. With 10 coins, 2 rooms and a chest count of 1, the split is 3, 3, 4: the rooms get 3 each
// and the chest gets 4. The lists are rebuilt from scratch on each call.
void LevelController::DistributeRewardBetweenRooms() {
    roomRewards.clear();
    roomChestRewards.clear();
    if (!currentLevelData) {
        return;
    }
    const LevelData& level = *currentLevelData;
    const int rooms = static_cast<int>(level.rooms.size());
    const int chests = level.GetChestsAmount(false);
    const DropData* coinDrop = FirstCoinsDrop(level);
    const std::vector<int> split =
        coinDrop ? SplitIntEqually(coinDrop->amount, rooms + chests) : std::vector<int>{};

    for (int i = 0; i < rooms; ++i) {
        std::vector<DropData>& drops = roomRewards.emplace_back();
        // A share of zero adds no drop: 2 coins over 3 rooms and no chests split into 0, 0, 2, so
        // just the last room gives coins.
        if (!split.empty() && split[static_cast<std::size_t>(i)] >= 1) {
            drops.push_back(CoinsDrop(split[static_cast<std::size_t>(i)]));
        }
        // Rewards other than coins are given in the last room alone, so the player has to get that
        // far for them.
        if (i != rooms - 1) {
            continue;
        }
        for (const DropData& drop : level.dropData) {
            // True for a card whose weapon is already unlocked; such a card is not dropped.
            const bool lockedCard =
                drop.dropType == DropableItemType::WeaponCard && IsWeaponUnlocked(drop.cardType);
            if (!drop.IsCoins() && !lockedCard) {
                drops.push_back(drop);
            }
        }
    }

    std::size_t standardChest = 0;
    for (const RoomData& room : level.rooms) {
        if (room.chestEntities.empty()) {
            roomChestRewards.emplace_back();
            continue;
        }
        for (const ChestEntityData& chest : room.chestEntities) {
            std::vector<DropData>& drops = roomChestRewards.emplace_back();
            // A chest without a coin reward to share opens empty.
            if (!chest.IsInited || !coinDrop) {
                continue;
            }
            // A rewarded chest holds the full coin amount and takes nothing from the split: in a
            // level worth 100 coins it gives 100 on top of the shares.
            if (chest.ChestType == LevelChestType::Rewarded) {
                drops.push_back(CoinsDrop(coinDrop->amount));
            } else {
                // Standard chests take the shares after the rooms' own, in room order: with 3
                // rooms the first reads split[3]. The index is not checked, so the standard chests
                // met here must not outnumber what GetChestsAmount(false) returned.
                drops.push_back(CoinsDrop(split[static_cast<std::size_t>(rooms) + standardChest]));
                ++standardChest;
            }
        }
    }
}

// Builds one room from its data, in an order that ends with the navigation mesh. It expects a
// current level and an index within its rooms, and checks neither; callers also unload the
// previous room first.
void LevelController::LoadRoom(int index) {
    LevelData& level = *currentLevelData;
    const RoomData& room = level.rooms[static_cast<std::size_t>(index)];
    ActiveRoom::SetRoomData(&room);
    if (backWallCollider) {
        backWallCollider->transform()->SetLocalPosition(room.spawnPoint);
    }
    // Both flags belong to a single room, so they are cleared here for each new one; otherwise the
    // next exit would be ignored.
    manualExitActivation = false;
    isExitEntered = false;

    if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
        character->SetPosition(room.spawnPoint);
        // True just for the first room, so later rooms reload the character with a different
        // argument than the start of a run.
        character->Reload(index == 0);
        // Navigation is an optional side of a character: one that is not an agent is placed but
        // not signed up for the mesh.
        if (auto* agent = dynamic_cast<INavMeshAgent*>(character)) {
            NavMeshController::InvokeOrSubscribe(agent);
        }
    }

    for (const ItemEntityData& entity : room.itemEntities) {
        // An unknown hash, or no active world, costs the room that one piece; it is logged and the
        // rest is still built.
        if (LevelItem* item = activeWorldData ? activeWorldData->GetLevelItem(entity.Hash) : nullptr) {
            ActiveRoom::SpawnItem(*item, entity);
        } else {
            Engine::Debug::LogError(
                Engine::Format("[Level Controller] Not found item with hash: {0} for the world: {1}",
                               entity.Hash, activeWorldData ? activeWorldData->name : ""));
        }
    }
    Ironpact::IEnemySource* enemySource = Ironpact::IEnemySource::Current();
    if (!enemySource && !room.enemyEntities.empty()) {
        Engine::Debug::Log("[Level Controller] No enemy module; the room is built without its enemies");
    }
    // Without an enemy source the loop runs over an empty list, so the message above appears once
    // instead of an error per enemy.
    for (const EnemyEntityData& entity : enemySource ? room.enemyEntities : std::vector<EnemyEntityData>{}) {
        const Engine::ObjectTemplate* prefab =
            enemySource ? enemySource->GetEnemyPrefab(entity.EnemyType) : nullptr;
        if (prefab) {
            ActiveRoom::SpawnEnemy(*prefab, entity, false);
        } else {
            Engine::Debug::LogError(
                Engine::Format("[Level Controller] No enemy of type {0}; skipped", entity.EnemyType));
        }
    }
    for (const ChestEntityData& entity : room.chestEntities) {
        if (!entity.IsInited) {
            continue;
        }
        if (ChestData* chest = levelSettings->GetChestData(entity.ChestType)) {
            ActiveRoom::SpawnChest(entity, *chest);
        }
    }
    for (const CustomObjectData& object : room.roomCustomObjects) {
        ActiveRoom::SpawnCustomObject(object);
    }
    // The world of the level being played, which may differ from the saved index's once the sequence
    // wrapped or a level out of range was replaced.
    if (WorldData* world = level.World()) {
        for (const CustomObjectData& object : world->WorldCustomObjects()) {
            ActiveRoom::SpawnCustomObject(object);
        }
    }

    static const std::vector<DropData> none;
    const std::size_t slot = static_cast<std::size_t>(index);
    ActiveRoom::InitialiseDrop(slot < roomRewards.size() ? roomRewards[slot] : none,
                               slot < roomChestRewards.size() ? roomChestRewards[slot] : none);
    level.OnLevelLoaded();
    level.OnRoomEntered();
    // Remembered so that UnloadLevel can notify the level that was really built.
    loadedLevel = currentLevelData;
    // Comes after the scenery and objects are spawned, so that the mesh is worked out for the
    // finished room. The agent and callbacks that subscribed earlier are waiting for this.
    NavMeshController::RecalculateNavMesh();
    GameLoading::MarkAsReadyToHide();
}

void LevelController::UpdateCoinsText(int coins) {
    if (auto* game = UIController::GetPage<Ironpact::UIGame>()) {
        game->UpdateCoinsText(coins);
    }
}

void LevelController::OnGameStarted(bool immediately) {
    // Starting makes sense only with a built room, and the code below uses the current level
    // without checking it.
    if (!isLevelLoaded) {
        return;
    }
    if (activeWorldData && Engine::AudioClipLibrary::Exists(activeWorldData->uniqueWorldMusicClip)) {
        CustomMusicController::PlayGameMusic(
            Engine::AudioClipLibrary::Get(activeWorldData->uniqueWorldMusicClip));
    }
    isGameplayActive = true;
    Ironpact::CameraController::SetCameraShiftState(true);
    Ironpact::GameController::EnableCamera(Ironpact::CameraType::Main);
    currentRoomIndex = 0;
    lastLevelMoneyCollected = 0;
    UpdateCoinsText(CoinBalance());
    if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
        // Relies on the level having at least one room, as front() on an empty list is undefined.
        character->SetPosition(currentLevelData->rooms.front().spawnPoint);
    }
    // The agent needs a mesh to stand on, so activation waits for it. The character is looked up
    // again inside, because it may have changed by then.
    WhenNavMeshIsReady([] {
        if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
            character->Activate(true);
            character->ActivateMovement();
            character->ActivateAgent();
        }
    });
    // An immediate start drops the menu and begins in this same call. Otherwise play begins in the
    // callback of the menu's hiding, so movement stays off until then.
    if (immediately) {
        if (auto* menu = UIController::GetPage<Ironpact::UIMainMenu>()) {
            menu->DisableCanvas();
        }
        UIController::ShowPage<Ironpact::UIGame>();
        Control::EnableMovementControl();
        StartGameplay();
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        return;
    }
    UIController::HidePage<Ironpact::UIMainMenu>([] {
        UIController::ShowPage<Ironpact::UIGame>();
        Control::EnableMovementControl();
        StartGameplay();
    });
}

void LevelController::StartGameplay() {
    Ironpact::EnemyController::OnLevelWillBeStarted();
    Ironpact::GameController::OnGameStarted();
    // With a mesh at hand play goes on at once; if there is none, the same continuation is passed
    // along as the callback of a new calculation.
    if (NavMeshController::IsNavMeshCalculated()) {
        NavMeshController::ForceActivation();
        StartGameplayOnceNavmeshIsReady();
    } else {
        NavMeshController::RecalculateNavMesh(&LevelController::StartGameplayOnceNavmeshIsReady);
    }
}

void LevelController::StartGameplayOnceNavmeshIsReady() {
    Ironpact::GameController::OnGameStarted();
    // Enemies are woken only here or in the room change callback, both of which run once the mesh
    // is ready, so they do not move without one.
    ActiveRoom::ActivateEnemies();
    if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
        character->Activate(true);
    }
    Control::EnableMovementControl();
    if (currentLevelData) {
        currentLevelData->OnLevelStarted();
    }
}

void LevelController::OnEnemyKilled(Ironpact::IEnemyBehavior* /*enemyBehavior*/) {
    // While manual activation is set, a kill does not open the exit and something else has to call
    // ActivateExit. LoadRoom clears the flag, so it holds for one room.
    if (!manualExitActivation) {
        ActivateExit();
    }
}

void LevelController::ActivateExit() {
    // Called after each kill, so this returns early until the last enemy is dead.
    if (!ActiveRoom::AreAllEnemiesDead()) {
        return;
    }
    const std::vector<ExitPointBehaviour*> exits = ActiveRoom::ExitPoints();
    if (exits.empty()) {
        if (const AudioClips* clips = AudioController::Clips()) {
            AudioController::PlaySound(clips->complete, 1.0f, 1.0f);
        }
        // A room without an exit has no gate to walk through, so the player is sent on directly.
        OnPlayerExitLevel();
    } else {
        for (ExitPointBehaviour* exit : exits) {
            exit->OnExitActivated();
        }
    }
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
}

void LevelController::OnPlayerExitLevel() {
    // Several exits may be open and trigger contacts can repeat; the flag lets the first through,
    // so the room index moves on by one per room.
    if (isExitEntered || !isLevelLoaded) {
        return;
    }
    isExitEntered = true;
    OnPlayerExitLevelEvent.Invoke();
    if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
        character->MoveForwardAndDisable(EXIT_WALK_DURATION);
    }
    Control::DisableMovementControl();
    ++currentRoomIndex;
    currentLevelData->OnRoomLeaved();

    // The index has already been raised. In a level of 3 rooms, leaving room 1 gives 2 and loads
    // the last room, while leaving room 2 gives 3 and completes the level.
    if (currentRoomIndex < static_cast<int>(currentLevelData->rooms.size())) {
        // The swap is done in the overlay's callback, so the old room stays in place until the
        // overlay calls back.
        Overlay::Show(ROOM_OVERLAY_DURATION, [] {
            if (auto* game = UIController::GetPage<Ironpact::UIGame>()) {
                game->UpdateReachedRoomUI(currentRoomIndex);
            }
            ActiveRoom::Unload();
            // The old mesh is dropped before LoadRoom, which signs the character up for the new
            // one; with the old mesh still marked ready, the callbacks below could run too early.
            NavMeshController::Reset();
            LoadRoom(currentRoomIndex);
            WhenNavMeshIsReady([] {
                Control::EnableMovementControl();
                if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
                    character->Activate(true);
                    character->ActivateAgent();
                }
                ActiveRoom::ActivateEnemies();
            });
            Overlay::Hide(ROOM_OVERLAY_DURATION, {});
        });
        return;
    }
    if (auto* game = UIController::GetPage<Ironpact::UIGame>()) {
        game->UpdateReachedRoomUI(currentRoomIndex);
    }
    OnLevelCompleted();
}

// Pays the rewards, then prepares the suggestion, then moves the save on, and only then tells the
// game that the level is complete. What follows the completion can thus rely on the new balance
// and save.
void LevelController::OnLevelCompleted() {
    isGameplayActive = false;
    // Held locally, so the closing event reaches the finished level even if LevelComplete changes
    // the current one.
    LevelData* level = currentLevelData;
    if (CurrencyController::IsInitialized()) {
        CurrencyController::Add(CurrencyType::Coins, level->GetCoinsReward());
    }
    std::vector<Ironpact::WeaponType> cards;
    for (int card : level->GetCardsReward(&LevelController::IsWeaponUnlocked)) {
        cards.push_back(static_cast<Ironpact::WeaponType>(card));
    }
    Ironpact::WeaponsController::AddCards(cards);
    if (auto* complete = UIController::GetPage<Ironpact::UIComplete>()) {
        complete->UpdateExperienceLabel(level->XPAmount());
    }
    InitialiseCharacterSuggestion();
    IncreaseLevelInSave();
    SaveController::MarkAsSaveIsRequired();
    Ironpact::GameController::LevelComplete();
    level->OnLevelCompleted();
}

// Progress towards the next character, from the experience before this level to the experience after
// it, measured between the two characters' required levels.
void LevelController::InitialiseCharacterSuggestion() {
    // Cleared first, so that each early return below leaves the suggestion switched off.
    needCharacterSugession = false;
    const Ironpact::Character* last = Ironpact::CharactersController::LastUnlockedCharacter();
    const Ironpact::Character* next = Ironpact::CharactersController::NextCharacterToUnlock();
    if (!currentLevelData->HasCharacterSuggestion() || !last || !next) {
        return;
    }
    const std::optional<int> a = Ironpact::ExperienceHook::GetXpPointsRequiredForLevel(last->RequiredLevel());
    const std::optional<int> b = Ironpact::ExperienceHook::GetXpPointsRequiredForLevel(next->RequiredLevel());
    const std::optional<int> x = Ironpact::ExperienceHook::ExperiencePoints();
    // A missing value means there is nothing to measure with, so the suggestion is left out and
    // the level still completes.
    if (!a || !b || !x) {
        Engine::Debug::LogWarning(
            "[Level Controller] No experience module; the character suggestion is skipped");
        return;
    }
    const int e = currentLevelData->XPAmount();
    const float range = static_cast<float>(*b - *a);
    // Equal thresholds leave nothing to measure: the way is done.
    const float lastProgression = range > 0.0f ? static_cast<float>(*x - *a) / range : 1.0f;
    // With thresholds of 100 and 300, 150 points before the level and 50 earned, progress goes
    // from 50 / 200 = 0.25 to 100 / 200 = 0.5. The results are not clamped here, so they can pass
    // 1.
    const float currentProgression = range > 0.0f ? static_cast<float>(*x + e - *a) / range : 1.0f;
    if (auto* suggestion = UIController::GetPage<Ironpact::UICharacterSuggestion>()) {
        suggestion->SetData(lastProgression, currentProgression, next);
    }
    needCharacterSugession = true;
}

void LevelController::IncreaseLevelInSave() {
    // Past the last level of a world the save goes to level 0 of the next one. The world index is
    // not limited here, so it can run beyond the stored worlds; GetLevel is asked to deal with
    // that.
    if (levelsDatabase->DoesNextLevelExist(levelSave->WorldIndex, levelSave->LevelIndex)) {
        ++levelSave->LevelIndex;
    } else {
        ++levelSave->WorldIndex;
        levelSave->LevelIndex = 0;
    }
}

void LevelController::OnCoinPicked(int amount) {
    // Counted for display but not added to the balance, which receives the level's coin reward in
    // OnLevelCompleted.
    lastLevelMoneyCollected += amount;
    UpdateCoinsText(lastLevelMoneyCollected + CoinBalance());
}

void LevelController::OnRewardedCoinPicked(int amount) {
    if (CurrencyController::IsInitialized()) {
        // Paid into the balance at once. Raising the level's own count as well would show these
        // coins twice in the total below.
        CurrencyController::Add(CurrencyType::Coins, amount);
    }
    UpdateCoinsText(lastLevelMoneyCollected + CoinBalance());
}

void LevelController::OnPlayerDied() {
    // Further deaths are ignored once play has stopped, so the failure is reported once until
    // ReviveCharacter or a new start sets the flag again.
    if (!isGameplayActive) {
        return;
    }
    isGameplayActive = false;
    OnPlayerDiedEvent.Invoke();
    Control::DisableMovementControl();
    Ironpact::GameController::OnLevelFailded();
}

void LevelController::OnLevelFailed() {
    if (currentLevelData) {
        currentLevelData->OnLevelFailed();
    }
}

// Puts the character back at the spawn point of the room it died in. The room is not rebuilt, so
// its enemies and drops stay as they were.
void LevelController::ReviveCharacter() {
    Ironpact::ICharacterBehaviour* character = CharacterBehaviour();
    const RoomData* room = ActiveRoom::GetRoomData();
    // Without this a second death after the revive would be ignored by OnPlayerDied.
    isGameplayActive = true;
    if (character && room) {
        character->SetPosition(room->spawnPoint);
        character->Reload(true);
        character->Activate(false);
        character->SetPosition(room->spawnPoint);
        character->ResetDetector();
        if (levelSettings->InvulnerabilityAfrerReviveDuration() > 0.0f) {
            character->MakeInvulnerable(levelSettings->InvulnerabilityAfrerReviveDuration());
        }
    }
    Control::EnableMovementControl();
}

// Navigation and the character are stopped before the room's objects go, so neither works on a
// room being taken apart. The current level stays set, and clearing the loaded flag lets LoadLevel
// run again.
void LevelController::UnloadLevel() {
    if (!isLevelLoaded) {
        return;
    }
    NavMeshController::Reset();
    if (Ironpact::ICharacterBehaviour* character = CharacterBehaviour()) {
        character->Disable();
    }
    if (loadedLevel) {
        loadedLevel->OnLevelUnloaded();
    }
    ActiveRoom::Unload();
    isLevelLoaded = false;
    isExitEntered = false;
    loadedLevel = nullptr;
}

// Restarts the level from room 0 while it stays loaded. The reward split is kept as it was, and
// the agents are cleared because LoadRoom signs the character up again.
void LevelController::ReloadRoom() {
    if (!isLevelLoaded) {
        return;
    }
    NavMeshController::ClearAgents();
    Ironpact::ICharacterBehaviour* character = CharacterBehaviour();
    if (character) {
        character->Disable();
        character->Reload(true);
    }
    ActiveRoom::Unload();
    isExitEntered = false;
    currentRoomIndex = 0;
    if (auto* game = UIController::GetPage<Ironpact::UIGame>()) {
        game->UpdateReachedRoomUI(0);
    }
    LoadRoom(0);
}

bool LevelController::DoesNextRoomExist() {
    return isLevelLoaded && currentLevelData &&
           currentRoomIndex + 1 < static_cast<int>(currentLevelData->rooms.size());
}

std::string LevelController::GetCurrentAreaText() {
    // Indices count from 0 and the text from 1, so world 0, level 2 is shown as 1 and 3.
    return Engine::Format(AREA_TEXT_FORMAT, ActiveRoom::CurrentWorldIndex() + 1,
                          ActiveRoom::CurrentLevelIndex() + 1);
}

// Without a weapon database each weapon counts as locked, so its cards are still given out.
bool LevelController::IsWeaponUnlocked(int weaponType) {
    return Ironpact::WeaponsController::Database() &&
           Ironpact::WeaponsController::IsWeaponUnlocked(static_cast<Ironpact::WeaponType>(weaponType));
}

void LevelController::NextLevelDev() {
    // Cleared because no level was finished, so a suggestion left from an earlier one must not
    // appear.
    needCharacterSugession = false;
    IncreaseLevelInSave();
    Ironpact::GameController::OnLevelCompleteClosed();
}

void LevelController::PrevLevelDev() {
    needCharacterSugession = false;
    DecreaseLevelInSaveDev();
    Ironpact::GameController::OnLevelCompleteClosed();
}

void LevelController::DecreaseLevelInSaveDev() {
    --levelSave->LevelIndex;
    if (levelSave->LevelIndex < 0) {
        // Stepping back from level 0 goes to level 0 of the previous world: world 2, level 0
        // becomes world 1, level 0. In world 0 the save stays at its very start.
        levelSave->WorldIndex = std::max(levelSave->WorldIndex - 1, 0);
        levelSave->LevelIndex = 0;
    }
}

}  // namespace Lumaris::LevelSystem
