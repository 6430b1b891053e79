/*
 * Checks how characters are ordered, unlocked, selected, upgraded and restored from a save. Tests
 * write character records or load the shipped ones, optionally prepare a save and an experience
 * level, and then start the game, since the records and the save have to be in place when the
 * controllers start. Results are read through the static CharactersController and the save
 * objects, so loops that start the game several times unload the save between rounds.
 */
#include <gtest/gtest.h>

#include "gameplay/ProgressionFixture.h"
#include "gameplay/ProgressionRecords.h"

namespace Lumaris::Ironpact {
namespace {

using namespace ProgressionRecords;

// Seven upgrades that change the stage at 3 and 6; key upgrades 0, 2 and 4 of powers 10, 14 and 18.
std::vector<std::string> SevenUpgrades(int basePower, int firstKey) {
    // A negative firstKey stays -1 in all places instead of turning into 1 and 3, so the list then
    // has no key upgrades. Power grows by 4 a step: base 10 runs from 10 to 34. The last argument
    // at indices 3 and 6 names the new stage.
    return {CharacterUpgradeText(0, basePower, firstKey),
            CharacterUpgradeText(100, basePower + 4, firstKey < 0 ? -1 : firstKey + 2),
            CharacterUpgradeText(150, basePower + 8, firstKey < 0 ? -1 : firstKey + 4),
            CharacterUpgradeText(200, basePower + 12, -1, 1),
            CharacterUpgradeText(250, basePower + 16),
            CharacterUpgradeText(300, basePower + 20),
            CharacterUpgradeText(350, basePower + 24, -1, 2)};
}

class CharactersControllerTest : public ProgressionFixture {
protected:
    // The level is captured by value because the source is called long after this function has
    // returned.
    void SetLevel(int level) {
        CharactersController::SetExperienceLevelSource([level] { return level; });
    }
    void LoadCharacters(const std::vector<std::string>& entries) {
        WriteRecord("characters.json", CharactersDatabaseText(entries));
        LoadWritten();
    }
    // The characters unlock at levels 1, 2 and 4, and the first alone has key upgrades, so ceiling
    // powers come from its list.
    void LoadThree() {
        LoadCharacters({CharacterText(0, 1, SevenUpgrades(10, 0)), CharacterText(1, 2, SevenUpgrades(23, -1)),
                        CharacterText(2, 4, SevenUpgrades(36, -1))});
    }
    // The type must be among the loaded characters, as the result is dereferenced unchecked.
    static Character& Get(CharacterType type) { return *CharactersController::GetCharacter(type); }
};

TEST_F(CharactersControllerTest, ALockedSavedSelectionStartsTheDefaultCharacterAndKeepsTheSavedValue) {
    LoadThree();
    WriteSaveBefore([] {
        SaveController::GetSaveObject<CharacterGlobalSave>("characters")->selectedCharacterType =
            CharacterType::Character_03;
    });
    // Character_03 needs level 4, so at 2 it is locked. Character_02 is open by then, yet the
    // fallback is the default character and not the highest unlocked one.
    SetLevel(2);
    StartGame();
    EXPECT_EQ(CharactersController::SelectedCharacter()->Type(), CharacterType::Character_01);
    EXPECT_EQ(SaveController::GetSaveObject<CharacterGlobalSave>("characters")->SelectedCharacterType(),
              CharacterType::Character_03);

    // This restart comes before the level is raised, so the saved choice has to outlast one more
    // start before it can be played.
    RestartGame();
    SetLevel(4);
    RestartGame();
    EXPECT_EQ(CharactersController::SelectedCharacter()->Type(), CharacterType::Character_03)
        << "unlocked now, the saved choice is played";
}

TEST_F(CharactersControllerTest, TheStageIsTheLatestStageChangeUpToTheCurrentUpgrade) {
    LoadCharacters({CharacterText(0, 1, SevenUpgrades(10, 0)),
                    CharacterText(1, 1, {CharacterUpgradeText(0, 5), CharacterUpgradeText(10, 6)})});
    StartGame();
    Character& character = Get(CharacterType::Character_01);
    // The first table indexes Stages(), the second holds the upgrade that brought the stage in. At
    // level 4 the stage is Stages()[1], but GetCurrentStageIndex gives 3, the index of the upgrade
    // and not of the stage.
    const int stages[] = {0, 0, 0, 1, 1, 1, 2};
    const int stageUpgrades[] = {0, 0, 0, 3, 3, 3, 6};
    for (int level = 0; level <= 6; ++level) {
        // Writing the save directly allows any level to be tried without going through
        // UpgradeCharacter.
        character.Save()->upgradeLevel = level;
        EXPECT_EQ(character.GetCurrentStage(), &character.Stages()[static_cast<std::size_t>(stages[level])])
            << level;
        EXPECT_EQ(character.GetCurrentStageIndex(), stageUpgrades[level]) << level;
    }
    // Neither of this character's two upgrades changes the stage, so after one upgrade the search
    // still ends at the first.
    Character& plain = Get(CharacterType::Character_02);
    plain.UpgradeCharacter();
    EXPECT_EQ(plain.GetCurrentStage(), &plain.Stages()[0]);
    EXPECT_EQ(plain.GetCurrentStageIndex(), 0);
}

TEST_F(CharactersControllerTest, UpgradingRaisesTheEventUntilTheLastUpgrade) {
    LoadThree();
    StartGame();
    Character& character = Get(CharacterType::Character_01);
    int raised = 0;
    CharactersController::OnCharacterUpgradedEvent.Add([&raised](CharacterType type, Character*) {
        EXPECT_EQ(type, CharacterType::Character_01);
        ++raised;
    });
    // Nine calls on seven upgrades: the first six move the index from 0 to 6, and the last three
    // must change nothing and raise no event.
    for (int i = 0; i < 9; ++i) {
        character.UpgradeCharacter();
    }
    EXPECT_EQ(character.GetCurrentUpgradeIndex(), 6);
    EXPECT_TRUE(character.IsMaxUpgrade());
    EXPECT_EQ(character.GetNextUpgrade(), nullptr);
    EXPECT_EQ(raised, 6);
}

TEST_F(CharactersControllerTest, LastUnlockedAndNextToUnlockFollowTheExperienceLevel) {
    LoadShipped();
    struct Case {
        int level;
        int lastUnlocked;  // -1: none
        int next;
    };
    // Level 3 gives the same answer as level 2 because the next character isn't open yet. At level
    // 12 both queries give none. These numbers depend on the shipped records and change with them.
    for (const Case c : {Case{1, 0, 1}, Case{2, 1, 2}, Case{3, 1, 2}, Case{12, -1, -1}}) {
        SetLevel(c.level);
        StartGame();
        // Both queries may return null, which is mapped to -1 to match the table.
        const auto index = [](const Character* character) {
            return character ? CharactersController::GetCharacterIndex(character->Type()) : -1;
        };
        EXPECT_EQ(index(CharactersController::LastUnlockedCharacter()), c.lastUnlocked) << c.level;
        EXPECT_EQ(index(CharactersController::NextCharacterToUnlock()), c.next) << c.level;
        SaveController::UnloadStatic();
    }
}

TEST_F(CharactersControllerTest, CharactersOfEqualLevelKeepTheirAuthoredOrder) {
    // Written as types 3, 4, 0, 1 with levels 6, 2, 1, 2. Sorting by level gives 0, 4, 1, 3: types
    // 4 and 1 tie at level 2, and 4 stays ahead because it was written first, so the sort has to
    // be stable.
    LoadCharacters({CharacterText(3, 6, SevenUpgrades(1, -1)), CharacterText(4, 2, SevenUpgrades(1, -1)),
                    CharacterText(0, 1, SevenUpgrades(1, 0)), CharacterText(1, 2, SevenUpgrades(1, -1))});
    StartGame();
    const CharacterType order[] = {CharacterType::Character_01, CharacterType::Character_05,
                                   CharacterType::Character_02, CharacterType::Character_04};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CharactersController::GetCharacterIndex(order[i]), i);
    }
    EXPECT_EQ(CharactersController::GetCharacterIndex(CharacterType::Character_06), -1);
}

TEST_F(CharactersControllerTest, CeilingPowerIsTheLastKeyUpgradeNotAboveTheNumber) {
    LoadThree();
    StartGame();
    EXPECT_EQ(CharactersController::BasePower(), 10);
    struct Case {
        int key;
        int power;
    };
    // The keys are 0, 2 and 4. A number between two keys takes the lower one, so 3 gives 14; above
    // the last key it stays at 18, and below the first it falls back to the first power, 10.
    for (const Case c :
         {Case{-5, 10}, Case{0, 10}, Case{1, 10}, Case{2, 14}, Case{3, 14}, Case{4, 18}, Case{40, 18}}) {
        EXPECT_EQ(CharactersController::GetCeilingUpgradePower(c.key), c.power) << c.key;
    }
}

TEST_F(CharactersControllerTest, WithoutKeyUpgradesTheCeilingIsZeroWithAnError) {
    LoadCharacters({CharacterText(0, 1, SevenUpgrades(10, -1))});
    StartGame();
    // Clears whatever starting the game logged, so that the count covers the one call below.
    world_.Log().Clear();
    EXPECT_EQ(CharactersController::GetCeilingUpgradePower(3), 0);
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 1);
}

TEST_F(CharactersControllerTest, SelectingAppliesTheCharacterAndTheChoiceSurvivesQuitting) {
    LoadThree();
    SetLevel(2);
    StartGame(true);
    std::vector<CharacterType> selected;
    CharactersController::OnCharacterSelectedEvent.Add(
        [&selected](CharacterType type, Character*) { selected.push_back(type); });
    // Character_01 is already selected and Character_06 isn't in the records; neither call may
    // raise the event or write a save.
    CharactersController::SelectCharacter(CharacterType::Character_01);
    CharactersController::SelectCharacter(CharacterType::Character_06);
    EXPECT_TRUE(selected.empty()) << "the selected one and a missing one change nothing";
    EXPECT_FALSE(SaveExists());

    CharactersController::SelectCharacter(CharacterType::Character_02);
    EXPECT_EQ(selected, std::vector<CharacterType>{CharacterType::Character_02});
    EXPECT_EQ(character_.healths, std::vector<int>{123});
    ASSERT_EQ(character_.graphics.size(), 1u);
    // A plain selection swaps the graphics without the particle or the animation.
    EXPECT_FALSE(character_.graphics[0].particle || character_.graphics[0].animation);
    SaveController::Save(false, false);
    // The choice is stored as the enum's number, so reordering CharacterType would change what
    // existing saves mean.
    EXPECT_EQ(StoredText("characters"), R"({"SelectedCharacterType":1})");
}

TEST_F(CharactersControllerTest, ASavedUpgradeOutsideTheListIsBroughtIntoIt) {
    LoadThree();
    // Seven upgrades allow levels 0 to 6, so 99 comes down to 6 and -3 goes up to 0. Without this,
    // GetCurrentUpgrade would index outside the list.
    for (const auto& [saved, level] : {std::pair{99, 6}, std::pair{-3, 0}}) {
        WriteSaveBefore([saved] {
            SaveController::GetSaveObject<CharacterSave>("CharacterCharacter_02")->upgradeLevel = saved;
        });
        StartGame();
        EXPECT_EQ(Get(CharacterType::Character_02).GetCurrentUpgradeIndex(), level) << saved;
        EXPECT_NE(Get(CharacterType::Character_02).GetCurrentUpgrade(), nullptr);
        SaveController::UnloadStatic();
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
