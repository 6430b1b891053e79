/*
 * Checks the shipped game data for balance and completeness: prices that rise, power that grows in
 * even steps, distinct icons and colours, and difficulty presets that point the right way. Most
 * tests walk the character and weapon databases that SetUp has loaded and started through the
 * static controllers. One restarts the game to compare the registries, and the last reads the
 * scene's JSON file directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "gameplay/ProgressionFixture.h"

namespace Lumaris::Ironpact {
namespace {

// The shipped characters, weapons and upgrades, read and started as the game does on a fresh save.
class ShippedRecordsTest : public ProgressionFixture {
protected:
    void SetUp() override {
        LoadShipped();
        // Level 99 is above the highest required level, 12, so no character is held back by
        // experience. It is set before StartGame so that the start already sees it.
        CharactersController::SetExperienceLevelSource([] { return 99; });
        StartGame();
    }
    // Returns the database's own list by reference, so pointers to its elements stay usable across
    // calls as long as the list is not changed.
    static std::vector<Character>& Characters() { return CharactersController::GetDatabase()->Characters(); }
    static std::vector<WeaponData>& Weapons() { return WeaponsController::Database()->Weapons(); }
};

TEST_F(ShippedRecordsTest, AFreshSavePlaysCharacter01WithThePistol) {
    EXPECT_EQ(Characters().front().Type(), CharacterType::Character_01);
    EXPECT_EQ(Characters().front().RequiredLevel(), 1);
    ASSERT_EQ(Weapons().front().Type(), WeaponType::MyPistol);
    // Stage 1 is the unlock stage; a price of 0 is what lets a fresh save own the pistol.
    EXPECT_EQ(WeaponsController::GetWeaponUpgrade(WeaponType::MyPistol)->GetUpgradeCost(1), 0);
    std::vector<int> levels;
    for (const Character& character : Characters()) {
        levels.push_back(character.RequiredLevel());
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 4, 6, 9, 12}));
}

TEST_F(ShippedRecordsTest, EveryWeaponNamesItsOwnUpgradeWithStagesForSaleAndACardPrice) {
    std::set<std::string> icons;
    for (const WeaponData& weapon : Weapons()) {
        EXPECT_EQ(weapon.GetUpgradeType(), UpgradeTypeOf(weapon.Type())) << weapon.Name();
        const BaseWeaponUpgrade* upgrade = WeaponsController::GetWeaponUpgrade(weapon.Type());
        ASSERT_NE(upgrade, nullptr) << weapon.Name();
        EXPECT_EQ(upgrade->UpgradesCount(), 7) << weapon.Name();
        // Stage 1 is paid in cards. The pistol is exempt from the 6 to 20 range because it unlocks
        // for nothing.
        const int cards = upgrade->GetUpgradeCost(1);
        if (weapon.Type() != WeaponType::MyPistol) {
            EXPECT_TRUE(cards >= 6 && cards <= 20) << weapon.Name() << ": " << cards;
        }
        // Starts at 3, which is compared with 2, because stage 1 is priced in cards and its number
        // cannot be compared with the later prices.
        for (int stage = 3; stage < 7; ++stage) {
            EXPECT_GT(upgrade->GetUpgradeCost(stage), upgrade->GetUpgradeCost(stage - 1)) << weapon.Name();
        }
        ASSERT_NE(weapon.Icon(), nullptr) << weapon.Name();
        icons.insert(weapon.Icon()->name());
    }
    // The set drops repeated names, so two weapons sharing an icon would leave fewer than eight.
    EXPECT_EQ(icons.size(), 8u);
    for (const BaseUpgrade* upgrade : UpgradesController::ActiveUpgrades()) {
        EXPECT_GE(upgrade->UpgradesCount(), 2) << upgrade->Title();
    }
}

TEST_F(ShippedRecordsTest, EveryRarityIsShownInItsOwnColour) {
    std::set<std::tuple<float, float, float>> colours;
    for (Rarity rarity : EnumValues<Rarity>::values) {
        // Cleared on each pass so that an error counted below belongs to this rarity.
        world_.Log().Clear();
        const RarityData* data = WeaponsController::GetRarityData(rarity);
        EXPECT_EQ(data->GetRarity(), rarity);
        EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 0) << RarityName(rarity);
        // Only red, green and blue are kept, so two colours that differ in alpha alone count as
        // the same.
        colours.insert({data->MainColor().r, data->MainColor().g, data->MainColor().b});
    }
    EXPECT_EQ(colours.size(), 8u);
}

TEST_F(ShippedRecordsTest, CharactersGrowStageByStageAndEachBaseBeatsThePreviousUpgrade2) {
    const Character* previous = nullptr;
    for (const Character& character : Characters()) {
        ASSERT_EQ(character.Stages().size(), 3u) << character.Name();
        ASSERT_EQ(character.Upgrades().size(), 7u) << character.Name();
        EXPECT_EQ(character.Upgrades()[0].Price(), 0);
        for (std::size_t i = 1; i < 7; ++i) {
            const CharacterUpgrade& upgrade = character.Upgrades()[i];
            const CharacterUpgrade& before = character.Upgrades()[i - 1];
            EXPECT_GT(upgrade.Price(), before.Price()) << character.Name() << " " << i;
            EXPECT_GT(upgrade.Stats().Health(), before.Stats().Health());
            EXPECT_GT(upgrade.Stats().BulletDamageMultiplier(), before.Stats().BulletDamageMultiplier());
            EXPECT_GT(upgrade.Stats().Power(), before.Stats().Power());
            // Three stages are spread over seven upgrades: the character starts on the first and
            // changes at upgrades 3 and 6, and nowhere else.
            EXPECT_EQ(upgrade.ChangeStage(), i == 3 || i == 6) << character.Name() << " " << i;
        }
        if (previous) {
            // Switching to the next character must pay off at once: its base power has to exceed
            // that of the previous character at upgrade 2. The first character has no predecessor
            // and skips this.
            EXPECT_GT(character.Upgrades()[0].Stats().Power(), previous->Upgrades()[2].Stats().Power())
                << character.Name();
        }
        previous = &character;
    }
}

// Key numbers run 0, 1, 2, ... along one path of purchases over both lists; each step of the path
// raises the requirement by 3 to 6, so a player one or two purchases behind stays on Easy.
TEST_F(ShippedRecordsTest, BothKeyChainsStartAt0AndEveryStepAdds3To6Power) {
    // Counts how often each key number occurs over both lists. The map is ordered, so its last
    // entry holds the highest number.
    std::map<int, int> keyCount;
    for (const CharacterUpgrade* upgrade : CharactersController::KeyUpgrades()) {
        ++keyCount[upgrade->Stats().KeyUpgradeNumber()];
    }
    for (const BaseWeaponUpgradeStage* stage : WeaponsController::KeyUpgradeStages()) {
        ++keyCount[stage->KeyUpgradeNumber()];
    }
    ASSERT_EQ(CharactersController::KeyUpgrades().front()->Stats().KeyUpgradeNumber(), 0);
    ASSERT_EQ(WeaponsController::KeyUpgradeStages().front()->KeyUpgradeNumber(), 0);
    EXPECT_EQ(keyCount[0], 2) << "the base of both";
    const int last = keyCount.rbegin()->first;
    // With 0 as the lowest number, as many entries as last + 1 means there is no gap. Keys 0, 1
    // and 3 would give 3 entries against an expected 4.
    EXPECT_EQ(static_cast<int>(keyCount.size()), last + 1) << "no number is skipped";
    // Adds the power that characters and weapons must each have reached at this key. A number
    // belongs to one of the lists; the other contributes its latest key stage at or below it.
    const auto requirement = [](int key) {
        return CharactersController::GetCeilingUpgradePower(key) + WeaponsController::GetCeilingKeyPower(key);
    };
    EXPECT_EQ(requirement(0), BalanceController::CurrentGeneralPower())
        << "a fresh save meets the first level";
    for (int key = 1; key <= last; ++key) {
        // Beyond the shared 0, a number may occur in one list only, because each step of the path
        // is a single purchase.
        EXPECT_EQ(keyCount[key], 1) << key;
        const int step = requirement(key) - requirement(key - 1);
        EXPECT_TRUE(step >= 3 && step <= 6) << "key " << key << " adds " << step;
    }
}

TEST_F(ShippedRecordsTest, StartingAgainRebuildsTheRegistriesFromEmpty) {
    const std::size_t upgrades = UpgradesController::ActiveUpgrades().size();
    const std::size_t characterKeys = CharactersController::KeyUpgrades().size();
    const std::size_t weaponKeys = WeaponsController::KeyUpgradeStages().size();
    // Sizes are taken before the restart. A registry that was filled again without being emptied
    // would come back larger.
    RestartGame();
    EXPECT_EQ(UpgradesController::ActiveUpgrades().size(), upgrades);
    EXPECT_EQ(CharactersController::KeyUpgrades().size(), characterKeys);
    EXPECT_EQ(WeaponsController::KeyUpgradeStages().size(), weaponKeys);
}

TEST_F(ShippedRecordsTest, TheGameSceneHasPresetsForEveryDifficultyAndHidesTheDeveloperText) {
    const nlohmann::json scene =
        nlohmann::json::parse(std::ifstream(IRONPACT_SOURCE_ASSETS "/scenes/Game.json"));
    nlohmann::json balanceComponent;
    for (const auto& object : scene) {
        // A template instance has no components of its own.
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            // Keeps the matching component and otherwise leaves the earlier value. If the scene
            // has none, the value stays null and the is_object check stops the test.
            balanceComponent = component["type"] == "BalanceController" ? component : balanceComponent;
        }
    }
    ASSERT_TRUE(balanceComponent.is_object());
    const nlohmann::json* balanceEntry = &balanceComponent;
    EXPECT_FALSE(balanceEntry->at("showDevText").get<bool>());
    std::map<int, nlohmann::json> presetsByDifficulty;
    for (const auto& preset : balanceEntry->at("difficultyPresets")) {
        // Keyed by difficulty, so a repeated preset replaces the earlier one and the count below
        // falls short of five.
        presetsByDifficulty[preset["difficulty"].get<int>()] = preset;
    }
    // Must hold before factor is used, since looking up a missing difficulty would insert an empty
    // entry that cannot be read as a number.
    ASSERT_EQ(presetsByDifficulty.size(), 5u);
    const auto factor = [&](Difficulty difficulty, const char* name) {
        return presetsByDifficulty[static_cast<int>(difficulty)][name].get<float>();
    };
    for (const char* enemyFactor : {"healthMult", "damageMult"}) {
        EXPECT_LT(factor(Difficulty::Easy, enemyFactor), 1.0f);
        EXPECT_EQ(factor(Difficulty::Normal, enemyFactor), 1.0f);
        EXPECT_EQ(factor(Difficulty::Default, enemyFactor), 1.0f);
        EXPECT_GT(factor(Difficulty::Medium, enemyFactor), 1.0f);
        EXPECT_GT(factor(Difficulty::Hard, enemyFactor), factor(Difficulty::Medium, enemyFactor));
    }
    // Restored health works in the player's favour, so its order is the reverse of the enemy
    // factors: more than 1 on Easy, then falling through Medium to Hard.
    EXPECT_GT(factor(Difficulty::Easy, "restoredHpMult"), 1.0f);
    EXPECT_LT(factor(Difficulty::Hard, "restoredHpMult"), factor(Difficulty::Medium, "restoredHpMult"));
    EXPECT_LT(factor(Difficulty::Medium, "restoredHpMult"), 1.0f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
