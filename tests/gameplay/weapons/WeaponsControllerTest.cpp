#include <gtest/gtest.h>

#include "gameplay/ProgressionFixture.h"
#include "gameplay/ProgressionRecords.h"
#include "progression/upgrades/ShotgunUpgrade.h"

namespace Lumaris::Ironpact {
namespace {

using namespace ProgressionRecords;

// A weapon with the number of its upgrade type and the asset that holds the upgrade. The two
// numberings differ, so one cannot be derived from the other.
struct Kind {
    WeaponType weapon;
    int upgradeType;
    const char* asset;
};
// All eight weapons in database order; the pistol unlocks with 0 cards, every other one with 10.
const Kind kKinds[] = {
    {WeaponType::MyPistol, 4, "MyPistolUpgrade"},   {WeaponType::M4Gun, 6, "M4GunUpgrade"},
    {WeaponType::TeslaGun, 2, "TeslaGunUpgrade"},   {WeaponType::Shotgun, 1, "ShotgunUpgrade"},
    {WeaponType::Minigun, 0, "MinigunUpgrade"},     {WeaponType::LavaLauncher, 3, "LavaLauncherUpgrade"},
    {WeaponType::MyMiniGun, 5, "MyMiniGunUpgrade"}, {WeaponType::AK47, 7, "AK47GunUpgrade"}};

class WeaponsControllerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        std::vector<std::string> ids;
        std::vector<std::string> weaponEntries;
        for (std::size_t i = 0; i < std::size(kKinds); ++i) {
            const Kind& kind = kKinds[i];
            const bool pistol = i == 0;
            const std::string id = "upgrade_" + std::to_string(i);
            // Gives each weapon its own power, 10 for the pistol up to 80 for the last, so a value
            // taken from the wrong weapon shows.
            const int base = 10 + 10 * static_cast<int>(i);
            // Three stages per weapon: locked, unlocked by cards, and one sold for 100. Only the
            // pistol has key stages, number 0 with power 10 and number 2 with power 14; -1 marks a
            // stage that is not a key. Number 1 is left out on purpose for the ceiling test.
            WriteRecord(id + ".json", UpgradeText(id, kind.asset, kind.upgradeType,
                                                  {WeaponStageText(0, base),
                                                   WeaponStageText(pistol ? 0 : 10, base, pistol ? 0 : -1),
                                                   WeaponStageText(100, base + 4, pistol ? 2 : -1)}));
            ids.push_back(id);
            weaponEntries.push_back(WeaponText(static_cast<int>(kind.weapon), kind.upgradeType));
        }
        WriteRecord("upgrades.json", UpgradesDatabaseText(ids));
        WriteRecord("weapons.json", WeaponDatabaseText(weaponEntries));
        LoadWritten();
    }
    // Level and Cards follow the returned pointer unchecked, so they are meant for weapons that
    // are in the database, not for Dummy.
    static int Level(WeaponType type) { return WeaponsController::GetWeaponUpgrade(type)->UpgradeLevel(); }
    static int Cards(WeaponType type) { return WeaponsController::GetWeaponData(type)->CardsAmount(); }
};

TEST_F(WeaponsControllerTest, AWeaponUnlocksOnceWhenItsCardsReachTheUnlockPrice) {
    StartGame();
    std::vector<WeaponType> unlocked;
    WeaponsController::OnWeaponUnlocked.Add(
        [&unlocked](WeaponData* weapon) { unlocked.push_back(weapon->Type()); });
    // One card short of the price of 10, so the check that follows must leave the weapon locked.
    WeaponsController::AddCard(WeaponType::M4Gun, 9);
    WeaponsController::CheckWeaponUpdateState();
    EXPECT_FALSE(WeaponsController::IsWeaponUnlocked(WeaponType::M4Gun));

    WeaponsController::AddCards({WeaponType::M4Gun});
    WeaponsController::CheckWeaponUpdateState();
    // Raises the count from 10 to 12 on a weapon that is already unlocked. The event must not fire
    // a second time and the level must stay at 1.
    WeaponsController::AddCards({WeaponType::M4Gun, WeaponType::M4Gun});
    WeaponsController::CheckWeaponUpdateState();
    EXPECT_EQ(unlocked, std::vector<WeaponType>{WeaponType::M4Gun});
    EXPECT_EQ(Level(WeaponType::M4Gun), 1);
    EXPECT_EQ(Cards(WeaponType::M4Gun), 12) << "cards are never spent";
}

TEST_F(WeaponsControllerTest, AddCardsCountsRepeatsAndCreditsNoWeaponForAnUnknownType) {
    StartGame();
    int changes = 0;
    WeaponsController::OnWeaponCardsAmountChanged.Add([&changes] { ++changes; });
    // An empty list changes nothing, so listeners must not be called.
    WeaponsController::AddCards({});
    EXPECT_EQ(changes, 0);

    world_.Log().Clear();
    // Three entries raise one event for the whole call. The repeated type counts twice, and the
    // unknown one is logged and skipped. The pistol's count shows that it is not credited to the
    // first weapon instead.
    WeaponsController::AddCards({WeaponType::TeslaGun, WeaponType::Dummy, WeaponType::TeslaGun});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Cards(WeaponType::TeslaGun), 2);
    EXPECT_EQ(Cards(WeaponType::MyPistol), 0);
    EXPECT_TRUE(world_.Log().Contains("Weapon data of type: Dummy is not found"));
}

TEST_F(WeaponsControllerTest, TheShotgunAndTheLavaLauncherFindTheirUpgradesByTheirOwnUpgradeType) {
    StartGame();
    // The shotgun is weapon 3 with upgrade type 1 and the lava launcher weapon 1 with type 3. A
    // lookup by weapon number would hand each the other's upgrade, and the cast would then give
    // null.
    EXPECT_NE(dynamic_cast<ShotgunUpgrade*>(WeaponsController::GetWeaponUpgrade(WeaponType::Shotgun)),
              nullptr);
    EXPECT_EQ(WeaponsController::GetWeaponUpgrade(WeaponType::LavaLauncher)->GetUpgradeType(),
              UpgradeType::LavaLauncher);
}

TEST_F(WeaponsControllerTest, SelectingAWeaponArmsTheCharacterAndTheChoiceSurvivesQuitting) {
    StartGame(true);
    int selections = 0;
    WeaponsController::OnNewWeaponSelected.Add([&selections] { ++selections; });
    WeaponsController::SelectWeapon(WeaponType::Shotgun);
    EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), 3);
    // An unknown type still counts as a selection: it falls back to index 0, raises the event and
    // arms the character with the pistol. This differs from adding cards, where such a type is
    // skipped.
    WeaponsController::SelectWeapon(WeaponType::Dummy);
    EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), 0) << "a type no weapon has selects the first";
    EXPECT_EQ(selections, 2);
    ASSERT_EQ(character_.guns.size(), 2u);
    EXPECT_EQ(character_.guns[1].weapon->Type(), WeaponType::MyPistol);
    EXPECT_TRUE(character_.guns[1].bounce);
    EXPECT_FALSE(character_.guns[1].animation || character_.guns[1].particle);
    EXPECT_EQ(character_.grunts, 2);

    WeaponsController::SelectWeapon(WeaponType::TeslaGun);
    SaveController::Save(false, false);
    // The save holds the position in the database, here 2 for the Tesla gun, and not the weapon
    // type. Reordering the weapons would therefore change what an existing save selects.
    EXPECT_EQ(StoredText("weapon_save"), R"({"selectedWeaponIndex":2})");
}

TEST_F(WeaponsControllerTest, AnUpgradeRefreshesTheSelectedWeaponsGun) {
    StartGame(true);
    // The upgraded weapon is the AK47 while the pistol is selected. The character's gun is
    // refreshed all the same, and it stays the selected one, this time with bounce, animation and
    // particle together.
    WeaponsController::WeaponUpgraded(WeaponsController::GetWeaponData(WeaponType::AK47));
    ASSERT_EQ(character_.guns.size(), 1u);
    EXPECT_EQ(character_.guns[0].weapon->Type(), WeaponType::MyPistol);
    EXPECT_TRUE(character_.guns[0].bounce && character_.guns[0].animation && character_.guns[0].particle);
}

TEST_F(WeaponsControllerTest, SavedIndicesOutsideTheListWrapIntoIt) {
    // With eight weapons, 8 wraps to 0 and -3 to 5, the lava launcher. In C++ -3 % 8 is -3, so 8
    // has to be added; for -16 the remainder is already 0, and adding 8 without reducing again
    // would give 8, outside the list.
    for (const auto& [saved, weapon] :
         {std::pair{8, WeaponType::MyPistol}, std::pair{-3, WeaponType::LavaLauncher},
          std::pair{-16, WeaponType::MyPistol}}) {
        // The index has to be in the save before StartGame, which is when it is read.
        WriteSaveBefore([saved] {
            SaveController::GetSaveObject<WeaponsController::GlobalWeaponsSave>("weapon_save")
                ->selectedWeaponIndex = saved;
        });
        StartGame();
        EXPECT_EQ(WeaponsController::GetCurrentWeapon()->Type(), weapon) << saved;
        // Drops the loaded save so that the next pass starts from its own index.
        SaveController::UnloadStatic();
    }
}

TEST_F(WeaponsControllerTest, CeilingKeyPowerIsTheLastKeyStageNotAboveTheNumber) {
    StartGame();
    EXPECT_EQ(WeaponsController::BasePower(), 10);
    struct Case {
        int key;
        int power;
    };
    // The pistol's keys are 0 and 2. Key 1 falls back to key 0 and gives 10, and 9 stays on the
    // last key and gives 14. A number below the first key, such as -1, gives the base power of 10.
    for (const Case c : {Case{-1, 10}, Case{0, 10}, Case{1, 10}, Case{2, 14}, Case{9, 14}}) {
        EXPECT_EQ(WeaponsController::GetCeilingKeyPower(c.key), c.power) << c.key;
    }
}

using KeylessWeaponsTest = ProgressionFixture;

TEST_F(KeylessWeaponsTest, WithoutKeyStagesTheCeilingIsZeroWithAnError) {
    // Stages written without a key number are not keys, so this database has none at all.
    WriteRecord("pistol.json",
                UpgradeText("pistol", "MyPistolUpgrade", 4, {WeaponStageText(0, 5), WeaponStageText(0, 6)}));
    WriteRecord("upgrades.json", UpgradesDatabaseText({"pistol"}));
    WriteRecord("weapons.json", WeaponDatabaseText({WeaponText(4, 4)}));
    LoadWritten();
    StartGame();
    // Cleared after the start so that the single error counted below comes from the query itself.
    world_.Log().Clear();
    EXPECT_EQ(WeaponsController::GetCeilingKeyPower(2), 0);
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 1);
}

using ShippedWeaponsTest = ProgressionFixture;

TEST_F(ShippedWeaponsTest, AFreshSaveUnlocksAndSelectsThePistol) {
    LoadShipped();
    StartGame();
    EXPECT_EQ(WeaponsController::GetCurrentWeapon()->Type(), WeaponType::MyPistol);
    EXPECT_EQ(WeaponsController::GetWeaponUpgrade(WeaponType::MyPistol)->UpgradeLevel(), 1);
    for (const WeaponData& weapon : WeaponsController::Database()->Weapons()) {
        // Compares both ways: the pistol must be unlocked and each other weapon locked, since a
        // fresh save has no cards to pay for it.
        EXPECT_EQ(WeaponsController::IsWeaponUnlocked(weapon.Type()), weapon.Type() == WeaponType::MyPistol)
            << weapon.Name();
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
