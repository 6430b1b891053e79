#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/save/SaveFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/model/ModelLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/balance/BalanceTypes.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/characters/CharactersTypes.h"
#include "gameplay/characters/IPlayerCharacter.h"
#include "gameplay/weapons/WeaponsController.h"
#include "gameplay/weapons/WeaponsTypes.h"
#include "progression/previews/GameSprites.h"
#include "progression/upgrades/UpgradesController.h"
#include "progression/upgrades/UpgradesTypes.h"

// A player character that records what the controllers ask of it.
class RecordingCharacter : public Lumaris::Ironpact::IPlayerCharacter {
public:
    void SetStats(const Lumaris::Ironpact::CharacterStats& stats) override {
        healths.push_back(stats.Health());
    }
    void SetGraphics(const Engine::ObjectTemplate*, bool playParticle, bool playAnimation) override {
        graphics.push_back({playParticle, playAnimation});
    }
    void SetGun(Lumaris::Ironpact::WeaponData* weaponData, bool bounce, bool animation,
                bool particle) override {
        guns.push_back({weaponData, bounce, animation, particle});
    }
    void Grunt() override { ++grunts; }

    struct Graphics {
        bool particle, animation;
    };
    struct Gun {
        Lumaris::Ironpact::WeaponData* weapon;
        bool bounce, animation, particle;
    };
    std::vector<int> healths;
    std::vector<Graphics> graphics;
    std::vector<Gun> guns;
    int grunts = 0;
};

// A started save controller, the game's sprites, and the upgrade, weapon, character and balance
// controllers on one scripts holder, started in the game's order over records read from files: the
// shipped ones, or texts written for one test.
class ProgressionFixture : public SaveFixture {
protected:
    ProgressionFixture() {
        Lumaris::Ironpact::GameSprites::Load();
        Lumaris::RegisterUpgradesTypes();
        Lumaris::Ironpact::RegisterWeaponsTypes();
        Lumaris::Ironpact::RegisterCharactersTypes();
        Lumaris::Ironpact::RegisterBalanceTypes();
        Lumaris::Ironpact::CharactersController::SetExperienceLevelSource({});
        Lumaris::Ironpact::BalanceController::SetActiveLevelSource({});
    }
    ~ProgressionFixture() override {
        Lumaris::Ironpact::IPlayerCharacter::ClearLive(&character_);
        Lumaris::Ironpact::BalanceController::UnloadStatic();
        Lumaris::Ironpact::CharactersController::UnloadStatic();
        Lumaris::Ironpact::WeaponsController::UnloadStatic();
        Lumaris::Ironpact::CharactersController::SetExperienceLevelSource({});
        Lumaris::Ironpact::BalanceController::SetActiveLevelSource({});
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // Writes a record file into the test's own asset folder.
    void WriteRecord(const std::string& fileName, const std::string& text) {
        std::filesystem::create_directories(recordsFolder_.Path());
        std::ofstream(recordsFolder_ / fileName) << text;
    }
    // Loads the written records, or the shipped ones, and makes them the main database.
    Engine::AssetDatabase& LoadWritten() {
        assets_ = std::make_unique<Engine::AssetDatabase>(recordsFolder_.Path());
        assets_->Load({"."});
        Engine::AssetDatabase::SetMain(assets_.get());
        return *assets_;
    }
    Engine::AssetDatabase& LoadShipped() {
        // The weapon stages and character stages name their gun, projectile and graphics templates.
        Lumaris::Ironpact::RegisterGameTypes();
        Engine::ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
        assets_ = std::make_unique<Engine::AssetDatabase>();
        assets_->Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(assets_.get());
        return *assets_;
    }

    // Starts the save controller and the controllers in the game's order; with a live character when
    // asked. The databases are the records "upgrades_database", "weapon_database" and
    // "characters_database" (a missing one is left out).
    void StartGame(bool withCharacter = false) {
        Start();
        if (withCharacter) {
            Lumaris::Ironpact::IPlayerCharacter::SetLive(&character_);
        }
        holder_ = Engine::GameObject::Create("Scripts Holder");
        auto* upgrades = holder_->AddComponent<Lumaris::UpgradesController>();
        upgrades->upgradesDatabase = Reference<Lumaris::UpgradesDatabase>("upgrades_database");
        upgrades->Initialise();
        weapons = holder_->AddComponent<Lumaris::Ironpact::WeaponsController>();
        weapons->database = Reference<Lumaris::Ironpact::WeaponDatabase>("weapon_database");
        weapons->Initialise();
        characters = holder_->AddComponent<Lumaris::Ironpact::CharactersController>();
        characters->database = Reference<Lumaris::Ironpact::CharactersDatabase>("characters_database");
        characters->Initialise();
        balance = holder_->AddComponent<Lumaris::Ironpact::BalanceController>();
        balance->showDevText = showDevText;
        balance->difficultyPresets = presets;
        balance->Initialise();
    }
    // A save file written beforehand by `edit` (a former run, or an edited file).
    template <typename Edit>
    void WriteSaveBefore(Edit edit) {
        Start();
        edit();
        Lumaris::SaveController::Save(true, false);
        Lumaris::SaveController::UnloadStatic();
    }
    // The save as another run finds it: written, then the controllers started again over it.
    void RestartGame() {
        Lumaris::SaveController::Save(true, false);
        Lumaris::SaveController::UnloadStatic();
        Engine::DestroyImmediate(holder_);
        StartGame();
    }

    template <typename T>
    Engine::RecordRef<T> Reference(const std::string& id) {
        return assets_->Contains(id) ? Engine::RecordRef<T>(id, assets_.get()) : Engine::RecordRef<T>();
    }

    Engine::TempFolder recordsFolder_;
    std::unique_ptr<Engine::AssetDatabase> assets_;
    RecordingCharacter character_;
    Engine::GameObject* holder_ = nullptr;
    Lumaris::Ironpact::WeaponsController* weapons = nullptr;
    Lumaris::Ironpact::CharactersController* characters = nullptr;
    Lumaris::Ironpact::BalanceController* balance = nullptr;
    bool showDevText = false;
    std::vector<Lumaris::Ironpact::DifficultySettings> presets;
};
