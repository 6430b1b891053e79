/*
 * Plays the intended purchase path through the shipped levels and expects each to rate as Easy.
 * Setup loads the shipped records, templates and levels and starts the game with one preset for
 * each difficulty. For a level, the test buys the best character and weapon its key allows, tells
 * BalanceController which level is active and has it work out the difficulty again. It guards the
 * shipped data as much as the code, so a change to either can make it fail.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/app/EngineComponents.h"
#include "gameplay/ProgressionFixture.h"
#include "gameplay/game/GameplayTypes.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelTypes.h"

namespace Lumaris::Ironpact {
namespace {

// A player who bought, in key-number order, every key purchase up to a level's `requiredUpg` plays it on
// Easy: the shipped levels ask for no more than the shipped purchase path gives.
class IntendedPathDifficultyTest : public ProgressionFixture {
protected:
    IntendedPathDifficultyTest() {
        LevelSystem::RegisterLevelTypes();
        Engine::RegisterEngineComponents();
        RegisterGameplayTypes();
        // Far above the levels at which the shipped characters unlock, so purchases alone decide
        // which one is played.
        CharactersController::SetExperienceLevelSource([] { return 1000; });
    }
    // Types are registered before Load, which has to build objects of them from the records. The
    // new database becomes the main one before the levels are initialised and the game starts.
    void SetUp() override {
        assets_ = std::make_unique<Engine::AssetDatabase>();
        RegisterGameTypes();
        assets_->Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(assets_.get());
        levels_ = assets_->Get<LevelSystem::GameSettings>("game_settings").LevelsDatabase();
        levels_->Initialise();
        presets = {Preset(Difficulty::Easy), Preset(Difficulty::Normal), Preset(Difficulty::Medium),
                   Preset(Difficulty::Hard), Preset(Difficulty::Default)};
        StartGame();
    }

    // Sets the difficulty alone; the other settings keep their defaults.
    static DifficultySettings Preset(Difficulty difficulty) {
        DifficultySettings preset;
        preset.difficulty = difficulty;
        return preset;
    }

    // Selects the character upgraded to its last key upgrade numbered up to `key`, over all characters.
    static void BuyCharacterUpTo(int key) {
        // Starts below every valid number, so key 0 can win, while upgrades marked -1 are skipped.
        int bestKey = -1;
        for (Character& character : CharactersController::GetDatabase()->Characters()) {
            for (std::size_t index = 0; index < character.Upgrades().size(); ++index) {
                const int number = character.Upgrades()[index].Stats().KeyUpgradeNumber();
                // Each better find is selected at once, so the last selection is the best one.
                // With keys 0, 2 and 4 and a limit of 3, it takes 0, then 2, and passes over 4. On
                // equal numbers the first found stays.
                if (number >= 0 && number <= key && number > bestKey) {
                    bestKey = number;
                    character.Save()->upgradeLevel = static_cast<int>(index);
                    CharactersController::SelectCharacter(character.Type());
                }
            }
        }
        // A fatal GoogleTest assertion returns from its function, which is why this helper and the
        // next return void.
        ASSERT_GE(bestKey, 0) << "no character purchase up to key " << key;
    }

    // Selects the weapon raised to its last key stage numbered up to `key`, over all weapons.
    static void BuyWeaponUpTo(int key) {
        // The same search as for characters, but the level is set through the upgrade itself and
        // not in a save object.
        int bestKey = -1;
        for (const WeaponData& weapon : WeaponsController::Database()->Weapons()) {
            auto* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.GetUpgradeType());
            ASSERT_NE(upgrade, nullptr) << weapon.Name();
            for (int index = 0; index < upgrade->UpgradesCount(); ++index) {
                const int number = upgrade->GetStage(index)->KeyUpgradeNumber();
                if (number >= 0 && number <= key && number > bestKey) {
                    bestKey = number;
                    upgrade->SetUpgradeLevel(index);
                    WeaponsController::SelectWeapon(weapon.Type());
                }
            }
        }
        ASSERT_GE(bestKey, 0) << "no weapon purchase up to key " << key;
    }

    // Comes from the records in assets_, so it is valid only while that database lives.
    LevelSystem::LevelsDatabase* levels_ = nullptr;
};

TEST_F(IntendedPathDifficultyTest, EveryShippedLevelIsEasyForAPlayerOnThePurchasePath) {
    // Together with the check for empty levels, this keeps the loops from passing without testing
    // anything.
    ASSERT_EQ(levels_->GetWorldsAmount(), 2);
    for (int w = 0; w < levels_->GetWorldsAmount(); ++w) {
        const std::vector<LevelSystem::LevelData>& levels = levels_->GetWorld(w)->Levels();
        ASSERT_FALSE(levels.empty());
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const int key = levels[l].RequiredUpg();
            SCOPED_TRACE(testing::Message() << "level " << w + 1 << "-" << l + 1 << ", key " << key);
            BuyCharacterUpTo(key);
            BuyWeaponUpTo(key);
            // Captures by value because the controller calls the source later, from
            // UpdateDifficulty; the world and level indices count from 0, unlike the trace text,
            // which starts at 1-1.
            BalanceController::SetActiveLevelSource([key, w, l] {
                return BalanceController::ActiveLevel{key, w, static_cast<int>(l)};
            });
            // Must follow the purchases and the new source, since the difficulty read below is the
            // one worked out here.
            BalanceController::UpdateDifficulty();
            EXPECT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Easy)
                << "power " << BalanceController::CurrentGeneralPower() << " of "
                << BalanceController::PowerRequirement();
        }
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
