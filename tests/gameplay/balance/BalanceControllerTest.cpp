/*
 * Checks how the balance controller turns the gap between a level's power requirement and the
 * player's power into a difficulty and its settings. The fixture writes a tiny set of records in
 * which one character's upgrades carry the key numbers 0 to 7, so a level's required upgrade
 * selects a known requirement. Each test starts the game itself, then uses PlayLevel to install a
 * level source and recompute. The results are read back through the controller's static getters,
 * its log lines and the developer text.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/ProgressionFixture.h"
#include "gameplay/ProgressionRecords.h"

namespace Lumaris::Ironpact {
namespace {

using namespace ProgressionRecords;

// Requirements by key number: the character's key upgrade r brings the requirement to kRequirements[r]
// while the weapon's only key stage keeps 20. The player starts at 20 + 20 = 40.
const int kRequirements[] = {40, 52, 58, 100, 200, 55, 61, 37};

DifficultySettings Preset(Difficulty difficulty, float health) {
    DifficultySettings preset;
    preset.difficulty = difficulty;
    preset.healthMult = health;
    return preset;
}

// SetUp only prepares records and presets. StartGame is left to the test because it copies presets
// and showDevText into the controller, so changes to those fields must come before it.
class BalanceControllerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        std::vector<std::string> upgrades;
        for (int key = 0; key < 8; ++key) {
            // The weapon's 20 is taken off here because the requirement adds it back: key 2 gets a
            // character power of 58 - 20 = 38, and 38 + 20 gives 58.
            upgrades.push_back(CharacterUpgradeText(10, kRequirements[key] - 20, key));
        }
        WriteRecord("characters.json", CharactersDatabaseText({CharacterText(0, 1, upgrades)}));
        // The second stage has key number 0 and the same power as the first, so the weapon's share
        // of the requirement stays at 20. The M4 stages keep the default key of -1.
        WriteRecord("pistol.json", UpgradeText("pistol", "MyPistolUpgrade", 4,
                                               {WeaponStageText(0, 20), WeaponStageText(0, 20, 0)}));
        WriteRecord("m4.json",
                    UpgradeText("m4", "M4GunUpgrade", 6, {WeaponStageText(0, 30), WeaponStageText(0, 30)}));
        WriteRecord("upgrades.json", UpgradesDatabaseText({"pistol", "m4"}));
        WriteRecord("weapons.json", WeaponDatabaseText({WeaponText(4, 4), WeaponText(6, 6)}));
        LoadWritten();
        presets = {Preset(Difficulty::Easy, 0.8f), Preset(Difficulty::Normal, 1.0f),
                   Preset(Difficulty::Medium, 1.2f), Preset(Difficulty::Hard, 1.5f),
                   Preset(Difficulty::Default, 1.0f)};
    }
    static void PlayLevel(int requiredUpg) {
        // The last two values are zero-based and the developer text shows them plus one, so 0 and
        // 2 read as "1-3". The source is static and stays installed until it is replaced.
        BalanceController::SetActiveLevelSource([requiredUpg] {
            return BalanceController::ActiveLevel{requiredUpg, 0, 2};
        });
        BalanceController::UpdateDifficulty();
    }
};

TEST_F(BalanceControllerTest, TheGapToTheRequirementInSixthsRoundedToEvenGivesTheDifficulty) {
    StartGame();
    ASSERT_EQ(BalanceController::CurrentGeneralPower(), 40);
    struct Case {
        int requiredUpg;
        int difference;
        Difficulty difficulty;
    };
    // The difference is (requirement - 40) / 6 with halves going to the even number: 55 gives 2.5
    // and so 2, 61 gives 3.5 and so 4, and 37 gives -0.5 and so 0. 200 gives 26.67, which rounds
    // to 27.
    const Case cases[] = {{0, 0, Difficulty::Easy},    {1, 2, Difficulty::Easy},  {2, 3, Difficulty::Normal},
                          {3, 10, Difficulty::Medium}, {4, 27, Difficulty::Hard}, {5, 2, Difficulty::Easy},
                          {6, 4, Difficulty::Normal},  {7, 0, Difficulty::Easy}};
    for (const Case& c : cases) {
        PlayLevel(c.requiredUpg);
        EXPECT_EQ(BalanceController::PowerRequirement(), kRequirements[c.requiredUpg]) << c.requiredUpg;
        EXPECT_EQ(BalanceController::UpgradesDifference(), c.difference) << c.requiredUpg;
        EXPECT_EQ(BalanceController::CurrentDifficulty(), c.difficulty) << c.requiredUpg;
        EXPECT_EQ(BalanceController::GetActiveDifficultySettings().GetDifficulty(), c.difficulty);
    }
}

TEST_F(BalanceControllerTest, WithoutALevelOrWithDifficultyDisabledItIsDefaultAtRequirement1) {
    StartGame();
    // The fixture's constructor installed an empty level source, so no level is current here.
    BalanceController::UpdateDifficulty();
    EXPECT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Default);
    EXPECT_EQ(BalanceController::PowerRequirement(), 1);

    balance->disableDifficulty = true;
    // Key 4 would otherwise mean a requirement of 200 and Hard, so Default at 1 can only come from
    // the disabled flag.
    PlayLevel(4);
    EXPECT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Default);
    EXPECT_EQ(BalanceController::PowerRequirement(), 1);
}

TEST_F(BalanceControllerTest, AMissingPresetFallsBackToTheFirstAndNoPresetsToNeutralFactors) {
    presets = {Preset(Difficulty::Easy, 0.8f), Preset(Difficulty::Normal, 1.0f)};
    StartGame();
    PlayLevel(4);
    // Cleared after PlayLevel, so the message found below comes from the getter itself.
    world_.Log().Clear();
    EXPECT_FLOAT_EQ(BalanceController::GetActiveDifficultySettings().HealthMult(), 0.8f);
    EXPECT_TRUE(world_.Log().Contains("[Balance Controller] Difficulty preset not found for: Hard"));

    // StartGame has already copied the presets, so the controller's own list must be emptied, not
    // the fixture's.
    balance->difficultyPresets.clear();
    world_.Log().Clear();
    const DifficultySettings neutral = BalanceController::GetActiveDifficultySettings();
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 1);
    EXPECT_FLOAT_EQ(neutral.HealthMult(), 1.0f);
    EXPECT_FLOAT_EQ(neutral.DamageMult(), 1.0f);
    EXPECT_FLOAT_EQ(neutral.RestoredHpMult(), 1.0f);
}

TEST_F(BalanceControllerTest, TheDeveloperTextShowsTheNumbersWhileALevelIsCurrent) {
    showDevText = true;
    StartGame();
    BalanceController::UpdateDifficulty();
    EXPECT_EQ(BalanceController::DevText(), "");
    PlayLevel(1);
    // Key 1 requires 52 against a power of 40, and the gap of 12 makes 2 sixths, which is Easy.
    EXPECT_EQ(BalanceController::DevText(), "lvl: 1-3\npwr: 40/52\nupg: 2\ndif: easy");

    const Engine::GameObject* object = nullptr;
    // The loop keeps the last object with the name and leaves null when there is none, which the
    // assertion below catches before the pointer is used.
    for (Engine::GameObject* candidate : Engine::SceneManager::GetActiveScene().GetAllGameObjects()) {
        object = candidate->name() == BalanceController::DEV_TEXT_NAME ? candidate : object;
    }
    ASSERT_NE(object, nullptr);
    const Engine::RectTransform* rect = Engine::RectTransform::Of(*object);
    // Anchors and pivot all sit in the top left corner, so the position reads as 35 to the right
    // and 325 down from it.
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(rect->pivot(), Engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(300.0f, 145.0f));
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(35.0f, -325.0f));
    EXPECT_EQ(object->GetComponent<Engine::Text>()->fontSize(), 28);
}

TEST_F(BalanceControllerTest, UpgradingTheCharacterOrSelectingAWeaponRecomputesTheDifficulty) {
    StartGame();
    PlayLevel(2);
    ASSERT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Normal);
    // No UpdateDifficulty call follows: the upgrade alone must trigger it. Power becomes 32 + 20 =
    // 52, and the gap to 58 is 6, one sixth, so Easy.
    CharactersController::SelectedCharacter()->UpgradeCharacter();
    EXPECT_EQ(BalanceController::CurrentGeneralPower(), 52);
    EXPECT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Easy);

    RestartGame();
    // The restart brought back the saved upgrade, so the level is set to 0 by hand to return to a
    // power of 40. Writing the field bypasses UpgradeCharacter, and PlayLevel then recomputes.
    CharactersController::SelectedCharacter()->Save()->upgradeLevel = 0;
    PlayLevel(2);
    ASSERT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Normal);
    // The M4 gives 30 where the pistol gave 20, so power is 50. The gap of 8 is 1.33 sixths, which
    // rounds to 1 and gives Easy.
    WeaponsController::SelectWeapon(WeaponType::M4Gun);
    EXPECT_EQ(BalanceController::CurrentGeneralPower(), 50);
    EXPECT_EQ(BalanceController::CurrentDifficulty(), Difficulty::Easy);
}

}  // namespace
}  // namespace Lumaris::Ironpact
