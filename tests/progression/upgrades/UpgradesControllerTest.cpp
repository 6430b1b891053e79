/*
 * Checks how upgrade records and saved levels become live upgrades. SetUp writes the records and a
 * database that names them and loads both; a test then starts the game and asks UpgradesController
 * for upgrades by type. Levels are indexes into the stages and count from zero, so an upgrade of
 * three stages ends at level 2. The level lives in a save object chosen by type, which is why two
 * assets of one type move together.
 */
#include <gtest/gtest.h>

#include "gameplay/ProgressionFixture.h"
#include "gameplay/ProgressionRecords.h"
#include "progression/upgrades/LavaLauncherUpgrade.h"
#include "progression/upgrades/MinigunUpgrade.h"
#include "progression/upgrades/TeslaGunUpgrade.h"

namespace Lumaris {
namespace {

using namespace ProgressionRecords;

// Three upgrades: a tesla gun of three stages, a one-stage minigun and a second tesla asset.
class UpgradesControllerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        // WeaponStageText takes the cost and then the power: the tests read a cost of 10 for stage
        // 1 and a power of 3 at stage 2.
        WriteRecord("tesla.json",
                    UpgradeText("tesla", "TeslaGunUpgrade", 2,
                                {WeaponStageText(0, 1), WeaponStageText(10, 2), WeaponStageText(25, 3)}));
        WriteRecord("minigun.json", UpgradeText("minigun", "MinigunUpgrade", 0, {WeaponStageText(0, 1)}));
        // The odd power of 7 tells this asset from the first tesla, whose opening stage has 1.
        WriteRecord("tesla_copy.json",
                    UpgradeText("tesla_copy", "TeslaGunUpgrade", 2, {WeaponStageText(0, 7)}));
        WriteRecord("database.json", UpgradesDatabaseText({"tesla", "minigun", "tesla_copy"}));
        LoadWritten();
    }

    static TeslaGunUpgrade* Tesla() {
        return UpgradesController::GetUpgrade<TeslaGunUpgrade>(UpgradeType::Tesla);
    }
    void SaveLevel(const std::string& name, int level) {
        SaveController::GetSaveObject<UpgradeSavableObject>(name)->upgradeLevel = level;
    }
};

TEST_F(UpgradesControllerTest, AFreshSaveStartsEveryUpgradeAtLevel0AndAOneStageUpgradeIsMaxedAtOnce) {
    StartGame();
    for (BaseUpgrade* upgrade : UpgradesController::ActiveUpgrades()) {
        EXPECT_EQ(upgrade->UpgradeLevel(), 0) << upgrade->Title();
    }
    EXPECT_FALSE(Tesla()->IsMaxedOut());
    // With a single stage, level 0 is already the last index.
    EXPECT_TRUE(UpgradesController::GetUpgrade<MinigunUpgrade>(UpgradeType::Minigun)->IsMaxedOut());
}

TEST_F(UpgradesControllerTest, UpgradeStageStopsAtTheLastStageWithoutNotifying) {
    StartGame();
    TeslaGunUpgrade* tesla = Tesla();
    int notified = 0;
    tesla->OnUpgraded.Add([&notified] { ++notified; });
    tesla->UpgradeStage();
    tesla->UpgradeStage();
    EXPECT_EQ(tesla->UpgradeLevel(), 2);
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(tesla->IsMaxedOut());
    EXPECT_EQ(tesla->NextStage(), nullptr);

    // A third call finds no stage after index 2, so neither the level nor the count of
    // notifications moves.
    tesla->UpgradeStage();
    EXPECT_EQ(tesla->UpgradeLevel(), 2);
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(tesla->GetUpgradeCost(1), 10);
    // Asks for stage 3 of an upgrade whose last index is 2; the cost of a stage that does not
    // exist is -1, not an error.
    EXPECT_EQ(tesla->GetUpgradeCost(tesla->UpgradeLevel() + 1), -1);
    EXPECT_EQ(tesla->CurrentStage()->Power(), 3);
}

TEST_F(UpgradesControllerTest, ASecondAssetOfATypeSharesTheSaveButTheFirstAnswers) {
    StartGame();
    ASSERT_EQ(UpgradesController::ActiveUpgrades().size(), 3u);
    BaseUpgrade* copy = UpgradesController::ActiveUpgrades()[2];
    EXPECT_EQ(Tesla()->CurrentStage()->Power(), 1) << "the first tesla asset answers";
    Tesla()->UpgradeStage();
    EXPECT_EQ(copy->UpgradeLevel(), 1) << "both read the one save object";
}

TEST_F(UpgradesControllerTest, ASavedLevelOutsideTheStagesIsBroughtToTheLastStageWithTheMessage) {
    struct Case {
        int saved;
        int level;
    };
    // A negative level goes to the last stage as well, not to 0: both 99 and -1 become 2, while 1
    // is kept and logs nothing.
    for (const Case c : {Case{99, 2}, Case{-1, 2}, Case{1, 1}}) {
        WriteSaveBefore([&] { SaveLevel("upgrades:Tesla", c.saved); });
        // Cleared between writing the save and starting, so a message found below comes from this
        // start.
        world_.Log().Clear();
        StartGame();
        EXPECT_EQ(Tesla()->UpgradeLevel(), c.level) << c.saved;
        EXPECT_EQ(world_.Log().Contains("[Perks]: Perk level is out of range!"), c.saved != c.level)
            << c.saved;
        ASSERT_NE(Tesla()->GetCurrentStage(), nullptr);
        // Drops the save objects in memory so that the next pass reads its own saved level.
        SaveController::UnloadStatic();
    }
}

TEST_F(UpgradesControllerTest, AnUnregisteredTypeOrAnotherKindIsNone) {
    StartGame();
    world_.Log().Clear();
    EXPECT_EQ(UpgradesController::GetUpgrade<LavaLauncherUpgrade>(UpgradeType::LavaLauncher), nullptr);
    EXPECT_TRUE(world_.Log().Contains("[Perks]: Upgrade with type LavaLauncher isn't registered!"));
    // The tesla upgrade is registered, but a request for it as another class gives null.
    EXPECT_EQ(UpgradesController::GetUpgrade<MinigunUpgrade>(UpgradeType::Tesla), nullptr);
}

}  // namespace
}  // namespace Lumaris
