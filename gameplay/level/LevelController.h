/*
 * Holds the progress of play in a single set of static fields, so the program has one level state
 * and there is no instance to create or pass around. Game events come in through static functions,
 * and other code reads the result through the getters. The getters written inline here only hand
 * back a field: they load and check nothing, so until something fills the state they give null,
 * zero, false or empty. The fields are plain, unlocked variables, so reading them from a second
 * thread while they change is a data race.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/scene/Ref.h"
#include "gameplay/level/DropData.h"

namespace Engine {
// Forward declarations are enough because this header only stores or passes these types by pointer
// or wrapper; a source file that calls their members has to include the full definitions.
class GameObject;
}

namespace Lumaris::Ironpact {
class ICharacterBehaviour;
class IEnemyBehavior;
class LevelSave;
class UICharacterSuggestion;
class UIComplete;
class UIGame;
class UIMainMenu;
}  // namespace Lumaris::Ironpact

namespace Lumaris::LevelSystem {

class GameSettings;
class LevelData;
class LevelsDatabase;
class PedestalBehavior;
class WorldData;

// The life of a level: spawns the character once, loads the saved level behind the main menu, splits
// its coins over rooms and chests, builds one room at a time, starts play once the room's navigation
// mesh is ready, opens the exits when the last enemy dies, moves on behind an overlay and, after the
// last room, pays the level and advances the saved position.
class LevelController {
public:
    static constexpr const char* LEVEL_OBJECT_NAME = "[LEVEL]";
    static constexpr const char* CHARACTER_OBJECT_NAME = "[CHARACTER]";
    static constexpr const char* AREA_TEXT_FORMAT = "AREA {0}-{1}";
    static constexpr float ROOM_OVERLAY_DURATION = 0.3f;
    // Equal to the overlay duration by value only; changing one leaves the other as it is.
    static constexpr float EXIT_WALK_DURATION = 0.3f;

    static void Initialise();
    static void Unload();
    static void SpawnPlayer();
    static void LoadCurrentLevel();
    static void LoadLevel(int worldIndex, int levelIndex);
    static void OnGameStarted(bool immediately = false);
    static void StartGameplay();
    static void StartGameplayOnceNavmeshIsReady();
    static void OnEnemyKilled(Ironpact::IEnemyBehavior* enemyBehavior);
    // Only raises the flag and opens nothing by itself. The field is private and has no public
    // setter for false, so lowering it again is up to the class's own functions.
    static void EnableManualExitActivation() { manualExitActivation = true; }
    static void ActivateExit();
    static void OnPlayerExitLevel();
    static void OnCoinPicked(int amount);
    static void OnRewardedCoinPicked(int amount);
    static void OnPlayerDied();
    static void OnLevelFailed();
    static void ReviveCharacter();
    static void UnloadLevel();
    static void ReloadRoom();
    static bool DoesNextRoomExist();
    static std::string GetCurrentAreaText();

    static void DistributeRewardBetweenRooms();
    // `value` cut into `partsAmount` equal shares, the remainder on the last; empty below one part.
    static std::vector<int> SplitIntEqually(int value, int partsAmount);
    static void LoadRoom(int index);
    static void ActivateWorld(WorldData* data);
    static void LoadPedestal();
    static void OnLevelCompleted();
    static void InitialiseCharacterSuggestion();
    static void IncreaseLevelInSave();

    static void NextLevelDev();
    static void PrevLevelDev();
    static void DecreaseLevelInSaveDev();
    static bool IsWeaponUnlocked(int weaponType);

    static LevelsDatabase* GetLevelsDatabase() { return levelsDatabase; }
    static GameSettings* LevelSettings() { return levelSettings; }
    static Engine::GameObject* LevelGameObject() { return levelGameObject.Get(); }
    static LevelData* CurrentLevelData() { return currentLevelData; }
    static bool IsGameplayActive() { return isGameplayActive; }
    static bool NeedCharacterSugession() { return needCharacterSugession; }
    static bool IsLevelLoaded() { return isLevelLoaded; }
    static int CurrentRoomIndex() { return currentRoomIndex; }
    static int LastLevelMoneyCollected() { return lastLevelMoneyCollected; }
    // Returned by reference, not copied: a caller that keeps the reference sees later changes, and
    // its iterators can break when the table is refilled.
    static const std::vector<std::vector<Ironpact::DropData>>& RoomRewards() { return roomRewards; }
    static const std::vector<std::vector<Ironpact::DropData>>& RoomChestRewards() { return roomChestRewards; }
    static Ironpact::ICharacterBehaviour* CharacterBehaviour();
    static Engine::GameObject* BackWallCollider() { return backWallCollider.Get(); }
    static PedestalBehavior* GetPedestalBehavior();
    static void SetPedestalBehavior(PedestalBehavior* pedestal);

    // Public and static, so these two outlive every single level and are shared by all code that
    // uses them.
    static inline SimpleCallback OnPlayerExitLevelEvent;
    static inline SimpleCallback OnPlayerDiedEvent;

private:
    static void ClearFlags();
    static void UpdateCoinsText(int coins);

    // Raw pointers in this class own nothing; whatever they point to has to stay alive elsewhere
    // for as long as they are set.
    static inline LevelsDatabase* levelsDatabase = nullptr;
    static inline GameSettings* levelSettings = nullptr;
    static inline Engine::Ref<Engine::GameObject> levelGameObject;
    static inline Engine::Ref<Engine::GameObject> backWallCollider;
    static inline bool isLevelLoaded = false;
    static inline LevelData* loadedLevel = nullptr;
    // Shared ownership, unlike the raw pointers: the save object lives at least as long as this
    // field holds it.
    static inline std::shared_ptr<Ironpact::LevelSave> levelSave;
    static inline LevelData* currentLevelData = nullptr;
    // Zero is both the first index and the value before any level is loaded, so the index alone
    // doesn't tell whether a room exists.
    static inline int currentRoomIndex = 0;
    static inline Engine::Ref<Engine::GameObject> playerObject;
    static inline WorldData* activeWorldData = nullptr;
    static inline bool manualExitActivation = false;
    static inline bool isExitEntered = false;
    static inline int lastLevelMoneyCollected = 0;
    static inline bool isGameplayActive = false;
    static inline bool needCharacterSugession = false;
    static inline std::vector<std::vector<Ironpact::DropData>> roomRewards;
    static inline std::vector<std::vector<Ironpact::DropData>> roomChestRewards;
    static inline Engine::Ref<PedestalBehavior> pedestalBehavior;
};

}  // namespace Lumaris::LevelSystem
