/*
 * Feeds the record loader one broken set of JSON files after another and checks that each is
 * refused with an error that leads to the fault. Cases builds the table from the text helpers, and
 * the single test writes each text to the records folder, loads it and examines the JsonError it
 * catches. A case passes when the error's source contains the file name, its path equals the
 * expected JSON path and its problem contains the expected words.
 */
#include <gtest/gtest.h>

#include "engine/reflect/JsonError.h"
#include "gameplay/ProgressionFixture.h"
#include "gameplay/ProgressionRecords.h"

namespace Lumaris::Ironpact {
namespace {

using namespace ProgressionRecords;

// One faulty record file and the error it must raise. The file and problem are matched as parts of
// the error's texts, while the path must match exactly.
struct BrokenCase {
    const char* what;
    std::string file;
    std::string text;
    std::string path;     // the JSON path the error names
    std::string problem;  // part of the message
};

// Builds one row per fault. Paths count from 0 and name the entry to blame: for a duplicate it is
// the second one, for a missing or empty list the list itself. Weapon numbers and upgrade types
// are separate numberings, so the shotgun is weapon 3 with upgrade type 1 and the lava launcher
// weapon 1 with type 3. The stage change to 3 is the first index outside three stages, which run
// from 0 to 2.
std::vector<BrokenCase> Cases() {
    const std::string stage = WeaponStageText(0, 1);
    // A valid upgrade, used so that the character cases fail on their intended fault and not on a
    // bad or missing upgrade.
    const std::string goodUpgrades = CharacterUpgradeText(0, 1);
    return {
        {"a shotgun naming the shotgun's weapon number as its upgrade type", "weapons.json",
         WeaponDatabaseText({WeaponText(4, 4), WeaponText(3, 3)}), "/weapons/1/upgradeType",
         "carries the upgrade type Shotgun (1)"},
        {"a lava launcher naming its weapon number", "weapons.json", WeaponDatabaseText({WeaponText(1, 1)}),
         "/weapons/0/upgradeType", "LavaLauncher (3)"},
        {"a weapon type twice", "weapons.json", WeaponDatabaseText({WeaponText(4, 4), WeaponText(4, 4)}),
         "/weapons/1/type", "another weapon"},
        {"an unknown rarity", "weapons.json", WeaponDatabaseText({WeaponText(4, 4, 9)}), "/weapons/0/rarity",
         "expected one of the values"},
        {"no weapons", "weapons.json", WeaponDatabaseText({}), "/weapons", "at least one weapon"},
        {"an upgrade without stages", "tesla.json", UpgradeText("tesla", "TeslaGunUpgrade", 2, {}),
         "/upgrades", "at least one stage"},
        {"a kind carrying another kind's type", "tesla.json",
         UpgradeText("tesla", "TeslaGunUpgrade", 0, {stage}), "/upgradeType", "Tesla (2)"},
        {"a stage that never fires", "tesla.json",
         UpgradeText(
             "tesla", "TeslaGunUpgrade", 2,
             {R"({"damage":{"firstValue":1,"secondValue":2},"rangeRadius":5,"fireRate":0,"bulletSpeed":{"firstValue":1,"secondValue":1}})"}),
         "/upgrades/0/fireRate", "above 0"},
        {"a damage range upside down", "tesla.json",
         UpgradeText(
             "tesla", "TeslaGunUpgrade", 2,
             {R"({"damage":{"firstValue":5,"secondValue":2},"rangeRadius":5,"fireRate":1,"bulletSpeed":{"firstValue":1,"secondValue":1}})"}),
         "/upgrades/0/damage", "smallest first"},
        {"an unknown sprite", "tesla.json",
         UpgradeText("tesla", "TeslaGunUpgrade", 2, {R"({"previewSprite":"NoSuchSprite"})"}),
         "/upgrades/0/previewSprite", "unknown sprite"},
        {"a stage change to a missing stage", "characters.json",
         CharactersDatabaseText({CharacterText(0, 1, {goodUpgrades, CharacterUpgradeText(5, 2, -1, 3)})}),
         "/characters/0/upgrades/1/stageIndex", "one of the 3 stages"},
        {"a character without upgrades", "characters.json", CharactersDatabaseText({CharacterText(0, 1, {})}),
         "/characters/0/upgrades", "at least one upgrade"},
        {"no default character", "characters.json",
         CharactersDatabaseText({CharacterText(1, 1, {goodUpgrades})}), "/characters", "Character_01"},
        {"a character type twice", "characters.json",
         CharactersDatabaseText({CharacterText(0, 1, {goodUpgrades}), CharacterText(0, 2, {goodUpgrades})}),
         "/characters/1", "another character"},
        {"an unknown field", "characters.json",
         CharactersDatabaseText({R"({"type":0,"stages":[{}],"upgrades":[{}],"requiredLvl":3})"}),
         "/characters/0/requiredLvl", "unknown field"},
    };
}

using BrokenRecordsTest = ProgressionFixture;

TEST_F(BrokenRecordsTest, ErrorsNameTheFileTheJsonPathAndTheProblem) {
    for (const BrokenCase& c : Cases()) {
        // Clears the files of the previous case, which would otherwise be loaded too and could
        // raise their own error first.
        std::filesystem::remove_all(recordsFolder_.Path());
        WriteRecord(c.file, c.text);
        try {
            LoadWritten();
            // Reached only if loading did not throw. Without it, a broken record that loads would
            // pass unnoticed.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const Engine::JsonError& error) {
            EXPECT_NE(error.source().find(c.file), std::string::npos) << c.what << ": " << error.what();
            EXPECT_EQ(error.path(), c.path) << c.what << ": " << error.what();
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
