#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "core/pool/PoolManager.h"
#include "core/save/SaveController.h"
#include "core/save/SaveFixture.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneFile.h"
#include "engine/navigation/NavMeshBuildWorker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/game/GameController.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelSave.h"
#include "gameplay/level/WorldData.h"
#include "gameplay/testscene/GameTestScript.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "gameplay/testscene/StandInEnemy.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/input/Control.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyDatabase.h"
#include "progression/previews/GameSprites.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"
#include "services/monetization/MonetizationSettings.h"

// The game scene with the stand-in character and enemies, started headless over the shipped data the
// way the start-up scene would leave things (save, tweens, controls, currencies), with its play script
// switched off so each test plays by hand.
class GameLoopFixture : public SaveFixture {
protected:
    using LevelController = Lumaris::LevelSystem::LevelController;
    using ActiveRoom = Lumaris::LevelSystem::ActiveRoom;

    GameLoopFixture() {
        Lumaris::Ironpact::GameSprites::Load();
        Lumaris::Ironpact::RegisterGameTypes();
        assets_ = std::make_unique<Engine::AssetDatabase>();
        assets_->Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(assets_.get());
        adRequestsToken_ = Lumaris::AdsManager::ShowRequested.Add([this](Lumaris::AdType type) {
            ++(type == Lumaris::AdType::Interstitial ? interstitialRequests_ : rewardedVideoRequests_);
        });
    }
    ~GameLoopFixture() override {
        Lumaris::AdsManager::ShowRequested.Remove(adRequestsToken_);
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        Engine::SceneManager::Reset();
        Lumaris::Ironpact::BalanceController::UnloadStatic();
        Lumaris::Ironpact::CharactersController::UnloadStatic();
        Lumaris::Ironpact::WeaponsController::UnloadStatic();
        Lumaris::Control::UnloadStatic();
        Lumaris::CurrencyController::UnloadStatic();
        Lumaris::AdsManager::UnloadStatic();
        Lumaris::Monetization::UnloadStatic();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // The ads start as shipped: every type on the on-screen stand-in, which a test answers by its buttons.
    void StartAds() {
        adsSettings_.adsSettings.isUMPEnabled = false;
        Lumaris::Monetization::Init(&adsSettings_);
        Lumaris::AdsManager::Init(&adsSettings_);
    }

    Lumaris::LevelSystem::WorldData& World(int index) {
        return assets_->Get<Lumaris::LevelSystem::WorldData>(index == 0 ? "world_1" : "world_2");
    }
    // A save written beforehand, as a former run left it.
    void SaveLevel(int worldIndex, int levelIndex) {
        Start();
        auto save = Lumaris::SaveController::GetSaveObject<Lumaris::Ironpact::LevelSave>("level");
        save->WorldIndex = worldIndex;
        save->LevelIndex = levelIndex;
        Lumaris::SaveController::Save(true, false);
        Lumaris::SaveController::UnloadStatic();
    }

    // Starts the scene and runs its first frame: the menu is shown and the saved level built behind it.
    // The game's own scene ("Game") carries the tutorials.
    void StartGame(const std::string& scene = "GameTestLevel") {
        Start();
        Engine::GameObject* host = Engine::GameObject::Create("Services");
        host->AddComponent<Lumaris::Tween>()->Init(300, 50, 50);
        Lumaris::Control::Init(Lumaris::InputType::Keyboard, nullptr, host);
        Lumaris::CurrencyController::Init(assets_->Get<Lumaris::CurrencyDatabase>("currency_database"));
        Engine::SceneManager::SetBuildList({{"Level", Engine::SceneFile::Builder(*assets_, scene)}});
        Engine::SceneManager::LoadScene("Level");
        world_.Step();
        if (auto* script = Engine::FindObjectOfType<Lumaris::Ironpact::GameTestScript>()) {
            script->SetEnabled(false);
        }
        world_.Step();
    }

    // Lets the room's navigation mesh finish building and its callbacks run.
    void FinishNavMesh() {
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        world_.Step(3);
    }
    void Play() {
        LevelController::OnGameStarted(false);
        world_.StepSeconds(0.5);
        FinishNavMesh();
    }
    // Kills every enemy of the room; the stand-in character walks through the opened exit.
    void ClearRoom() {
        for (Lumaris::Ironpact::IEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
            static_cast<Lumaris::Ironpact::StandInEnemy*>(enemy)->Die();
        }
    }
    // Clears rooms until the level ends, walking through each exit.
    void PlayThrough() {
        const int rooms = static_cast<int>(LevelController::CurrentLevelData()->rooms.size());
        for (int room = 0; room < rooms && LevelController::IsGameplayActive(); ++room) {
            ClearRoom();
            for (int second = 0; second < 12 && LevelController::CurrentRoomIndex() == room; ++second) {
                world_.StepSeconds(1.0);
            }
            world_.StepSeconds(1.0);
            FinishNavMesh();
        }
    }
    Lumaris::Ironpact::StandInCharacter* Character() {
        return dynamic_cast<Lumaris::Ironpact::StandInCharacter*>(LevelController::CharacterBehaviour());
    }
    template <typename Page>
    bool Displayed() {
        Page* page = Lumaris::UIController::GetPage<Page>();
        return page && page->IsPageDisplayed();
    }
    std::shared_ptr<Lumaris::Ironpact::LevelSave> LevelSave() {
        return Lumaris::SaveController::GetSaveObject<Lumaris::Ironpact::LevelSave>("level");
    }
    static int Coins() { return Lumaris::CurrencyController::Get(Lumaris::CurrencyType::Coins); }

    std::unique_ptr<Engine::AssetDatabase> assets_;
    Lumaris::MonetizationSettings adsSettings_;
    int adRequestsToken_ = 0;
    int interstitialRequests_ = 0;
    int rewardedVideoRequests_ = 0;
};
