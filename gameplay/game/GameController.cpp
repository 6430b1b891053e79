/*
 * Brings the game scene up in a fixed order and moves it between menu, level, completion, failure
 * and revival. Awake initialises the controllers, and Start shows the menu and loads the current
 * level only if that succeeded. The remaining methods react to level and page events, mostly by
 * hiding one page and continuing in its callback. `isGameActive` makes a level end count once, and
 * the static `instance` lets the static methods reach the live object's settings and camera.
 */
#include "gameplay/game/GameController.h"

#include <string>

#include "core/save/SaveController.h"
#include "core/tween/Tween.h"
#include "enemies/EnemyController.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Format.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/drop/CustomDropItem.h"
#include "gameplay/drop/Drop.h"
#include "gameplay/drop/WeaponCardDropBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/audio/CustomMusicController.h"
#include "presentation/camera/CameraController.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/particles/ParticlesController.h"
#include "presentation/ui/UIController.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceHook.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/upgrades/UpgradesController.h"
#include "services/ads/AdsManager.h"

namespace Lumaris::Ironpact {
namespace {

using LevelSystem::ActiveRoom;
using LevelSystem::LevelController;

// Only ever turns `allFound` to false, so one flag can be passed through a whole row of calls and
// still remember an earlier miss.
template <typename T>
T* FetchController(const Engine::GameObject& holder, const char* className, bool& allFound) {
    T* controller = holder.GetComponent<T>();
    if (!controller) {
        Engine::Debug::LogError(Engine::Format(GameController::MISSING_CONTROLLER_FORMAT, className));
        allFound = false;
    }
    return controller;
}

// Cards thrown in a level show their weapon's name on its rarity's colour.
WeaponCardDropBehaviour::CardLook LookOfCard(int weaponType) {
    WeaponCardDropBehaviour::CardLook look;
    // An unknown weapon leaves the name empty and the colour white; a weapon without rarity data
    // still gets its name.
    if (WeaponData* weapon = WeaponsController::GetWeaponData(static_cast<WeaponType>(weaponType))) {
        look.name = weapon->Name();
        if (const RarityData* rarity = WeaponsController::GetRarityData(weapon->GetRarity())) {
            look.rarityColor = rarity->MainColor();
        }
    }
    return look;
}

void RegisterCardDrop(const Engine::ObjectTemplate* cardPrefab) {
    // Without a template no provider is registered, and throwing a card then ends in Drop's logged
    // error.
    if (cardPrefab) {
        LevelSystem::Drop::RegisterDropItem(
            std::make_shared<LevelSystem::CustomDropItem>(DropableItemType::WeaponCard, cardPrefab));
    }
}

}  // namespace

void GameController::Awake() {
    instance = this;
    isGameActive = false;
    // Stays false when a required controller, the UI controller or the settings are absent; Start
    // then does nothing and OnDestroy skips the teardown of systems that were never set up.
    isStarted = FetchControllers() && uiController && settings.Get();
    if (!isStarted) {
        Engine::Debug::LogError("[GameController] The game scene is not set up; no level is loaded");
        return;
    }
    // FetchControllers has already found this component, so it is used without a null check. The
    // camera, tutorial and enemy controllers are not part of that check and are tested where they
    // are used.
    GetComponent<CustomMusicController>()->Init();
    uiController->Init();
    if (cameraController) {
        cameraController->Init();
    }
    if (auto* tutorials = GetComponent<TutorialController>()) {
        tutorials->Initialise();
    }
    GetComponent<UpgradesController>()->Initialise();
    GetComponent<ParticlesController>()->Init();
    GetComponent<FloatingTextController>()->Init();
    settings->Initialise();
    LevelController::Initialise();
    GetComponent<ExperienceController>()->Initialise();
    // Both hooks are set before WeaponsController initialises, so they are in place for anything
    // it registers. They also keep the drop code free of any dependency on the weapons module.
    WeaponsController::SetCardDropRegistration(&RegisterCardDrop);
    WeaponCardDropBehaviour::SetCardLookup(&LookOfCard);
    GetComponent<WeaponsController>()->Initialise();
    GetComponent<CharactersController>()->Initialise();
    GetComponent<BalanceController>()->Initialise();
    if (auto* enemies = GetComponent<EnemyController>()) {
        enemies->Initialise();
    }
    // The player is spawned once the weapon, character and balance controllers have been
    // initialised.
    LevelController::SpawnPlayer();
    uiController->InitPages();
    CustomMusicController::PlayMenuMusic();
}

bool GameController::FetchControllers() {
    // Every controller is looked up even after a miss, so a single run logs all the absent ones.
    bool allFound = true;
    FetchController<UpgradesController>(*gameObject(), "UpgradesController", allFound);
    FetchController<ParticlesController>(*gameObject(), "ParticlesController", allFound);
    FetchController<FloatingTextController>(*gameObject(), "FloatingTextController", allFound);
    FetchController<WeaponsController>(*gameObject(), "WeaponsController", allFound);
    FetchController<CharactersController>(*gameObject(), "CharactersController", allFound);
    FetchController<BalanceController>(*gameObject(), "BalanceController", allFound);
    FetchController<ExperienceController>(*gameObject(), "ExperienceController", allFound);
    FetchController<CustomMusicController>(*gameObject(), "CustomMusicController", allFound);
    return allFound;
}

void GameController::Start() {
    if (!isStarted) {
        return;
    }
    UIController::ShowPage<UIMainMenu>();
    CameraController::SetCameraShiftState(false);
    LevelController::LoadCurrentLevel();
}

void GameController::OnDestroy() {
    // If another GameController has become the instance, this one leaves the shared state alone,
    // as it now serves the other.
    if (instance.Get() != this) {
        return;
    }
    if (isStarted) {
        // The hooks are static and outlive the scene, so they are emptied here.
        WeaponsController::SetCardDropRegistration({});
        WeaponCardDropBehaviour::SetCardLookup({});
        settings->Unload();
        LevelController::Unload();
        Tween::RemoveAll();
    }
    // The listener id is static too; -1 means none is registered.
    if (failedPageListener >= 0) {
        UIController::PageOpened.Remove(failedPageListener);
        failedPageListener = -1;
    }
    instance = nullptr;
    isGameActive = false;
    isStarted = false;
}

LevelSystem::GameSettings* GameController::Settings() {
    GameController* live = instance.Get();
    return live ? live->settings.Get() : nullptr;
}

void GameController::OnGameStarted() {
    isGameActive = true;
}

void GameController::LevelComplete() {
    // The flag is cleared at the end, so a second report of the same completion shows no second
    // page.
    if (!isGameActive) {
        return;
    }
    // Read before UnloadLevel below, while the level being completed is still loaded.
    LevelSystem::LevelData* level = LevelController::CurrentLevelData();
    if (auto* complete = UIController::GetPage<UIComplete>()) {
        // Indices count from zero and the page from one: world index 0 and level index 4 appear as
        // 1 and 5.
        complete->SetData(ActiveRoom::CurrentWorldIndex() + 1, ActiveRoom::CurrentLevelIndex() + 1,
                          level->GetCoinsReward(), level->XPAmount(),
                          level->GetCardsReward(&LevelController::IsWeaponUnlocked));
    }
    WeaponsController::CheckWeaponUpdateState();
    UIController::HidePage<UIGame>();
    UIController::ShowPage<UIComplete>();
    LevelController::UnloadLevel();
    isGameActive = false;
}

void GameController::OnLevelCompleteClosed() {
    UIController::HidePage<UIComplete>([] {
        // Decided in the callback, so the next page opens after the completion page has been
        // hidden. Both branches end in ShowMainMenuAfterLevelComplete, the first by way of
        // OnCharacterSugessionClosed.
        if (LevelController::NeedCharacterSugession()) {
            UIController::ShowPage<UICharacterSuggestion>();
        } else {
            ShowMainMenuAfterLevelComplete();
        }
    });
}

void GameController::OnCharacterSugessionClosed() {
    ShowMainMenuAfterLevelComplete();
}

void GameController::ShowMenuCamera() {
    CustomMusicController::PlayMenuMusic();
    CameraController::SetCameraShiftState(false);
    EnableCamera(CameraType::Menu);
}

void GameController::EnableCamera(CameraType type) {
    GameController* live = instance.Get();
    // The camera controller is optional in Awake, so without one the request is dropped.
    if (live && live->cameraController) {
        CameraController::EnableCamera(type);
    }
}

void GameController::ShowMainMenuAfterLevelComplete() {
    Engine::Debug::Log("Levelno" + std::to_string(ActiveRoom::CurrentLevelIndex()));
    // Compares the zero-based index, not the number shown to the player.
    if (ActiveRoom::CurrentLevelIndex() >= FIRST_INTERSTITIAL_LEVEL) {
        AdsManager::ShowInterstitial(nullptr, false);
    }
    ShowMenuCamera();
    UIController::ShowPage<UIMainMenu>();
    // The experience is added before the save so that it is written with it, and the save comes
    // before the next level loads.
    ExperienceHook::GainXPPoints(LevelController::CurrentLevelData()->XPAmount());
    SaveController::Save(true, true);
    LevelController::LoadCurrentLevel();
}

void GameController::OnLevelExit() {
    // LevelComplete and OnLevelFailded return at once from here on, until a start, replay or
    // revive sets the flag again.
    isGameActive = false;
}

void GameController::OnLevelFailded() {
    if (!isGameActive) {
        return;
    }
    UIController::HidePage<UIGame>([] {
        UIController::ShowPage<UIGameOver>();
        // At most one listener exists at a time: its id is kept here, and OnFailedPageOpened
        // removes it and restores -1 once the game-over page has opened.
        if (failedPageListener < 0) {
            failedPageListener = UIController::PageOpened.Add(
                [](UIPage* page, std::type_index pageType) { OnFailedPageOpened(page, pageType); });
        }
    });
    LevelController::OnLevelFailed();
    isGameActive = false;
}

void GameController::OnFailedPageOpened(UIPage* /*page*/, std::type_index pageType) {
    if (pageType == typeid(UIGameOver) && failedPageListener >= 0) {
        UIController::PageOpened.Remove(failedPageListener);
        failedPageListener = -1;
    }
}

void GameController::OnReplayLevel() {
    isGameActive = true;
    ShowMenuCamera();
    // The failed level is unloaded first and loaded again only in the callback, after the
    // game-over page is hidden.
    LevelController::UnloadLevel();
    UIController::HidePage<UIGameOver>([] {
        LevelController::LoadCurrentLevel();
        UIController::ShowPage<UIMainMenu>();
    });
}

void GameController::OnRevive() {
    isGameActive = true;
    UIController::HidePage<UIGameOver>([] {
        // Unlike a replay, a revive neither unloads nor reloads the level; the character is
        // revived in it and the game page returns.
        LevelController::ReviveCharacter();
        UIController::ShowPage<UIGame>();
    });
}

}  // namespace Lumaris::Ironpact
