/*
 * Saves a changed game to disk and checks the JSON text stored for each save object. The test
 * changes an upgrade, a character and a weapon's cards, saves, and has DumpedTexts run the save
 * inspector on the file. The inspector lists containers by hash, so the expected names are hashed
 * before they are looked up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/util/StringHash.h"
#include "gameplay/ProgressionFixture.h"

namespace Lumaris::Ironpact {
namespace {

// The save inspector's dump of a file: each stored container's JSON text by key.
std::map<std::int32_t, std::string> DumpedTexts(const std::filesystem::path& save) {
    const std::string tool = std::string(IRONPACT_BINARY_DIR) + "/bin/ironpact-save";
    std::string output;
    FILE* pipe = popen((tool + " dump " + save.string()).c_str(), "r");
    std::array<char, 4096> chunk{};
    // A pipe that failed to open skips the loop and counts as -1 below, which reports the failure.
    // Longer lines arrive in several chunks and are joined again in output.
    while (pipe && std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) {
        output += chunk.data();
    }
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << "build the ironpact-save target first";
    std::map<std::int32_t, std::string> texts;
    const nlohmann::json dump = nlohmann::json::parse(output);
    EXPECT_TRUE(dump["saveObjects"].is_array()) << output;
    for (const auto& container : dump["saveObjects"]) {
        // A container without JSON text is left out, so looking up its name later fails as not
        // found.
        if (container["json"].is_string()) {
            texts[container["hash"].get<std::int32_t>()] = container["json"].get<std::string>();
        }
    }
    return texts;
}

using SavedProgressTest = ProgressionFixture;

TEST_F(SavedProgressTest, TheSaveFileHoldsEachObjectUnderItsOwnName) {
    LoadShipped();
    StartGame();
    UpgradesController::GetUpgradeByType(UpgradeType::Tesla)->SetUpgradeLevel(1);
    CharactersController::GetCharacter(CharacterType::Character_01)->Save()->upgradeLevel = 2;
    WeaponsController::AddCard(WeaponType::TeslaGun, 3);
    // The inspector reads the file and not the running game, so the changes must be saved first.
    SaveController::Save(true, false);

    const std::map<std::int32_t, std::string> texts = DumpedTexts(SavePath());
    // Objects the test never touched are expected as well, with their starting values, such as the
    // pistol at level 1. Texts are compared exactly, so renaming a field, even from UpgradeLevel
    // to upgradeLevel, fails here.
    const std::pair<const char*, const char*> expected[] = {
        {"upgrades:Tesla", R"({"upgradeLevel":1})"},
        {"upgrades:LavaLauncher", R"({"upgradeLevel":0})"},
        {"upgrades:MyPistol", R"({"upgradeLevel":1})"},
        {"CharacterCharacter_01", R"({"UpgradeLevel":2})"},
        {"CharacterCharacter_06", R"({"UpgradeLevel":0})"},
        {"characters", R"({"SelectedCharacterType":0})"},
        {"Weapon_TeslaGun", R"({"CardsAmount":3})"},
        {"Weapon_LavaLauncher", R"({"CardsAmount":0})"},
        {"weapon_save", R"({"selectedWeaponIndex":0})"},
    };
    for (const auto& [name, text] : expected) {
        const auto found = texts.find(Engine::StringHash::Of(name));
        ASSERT_NE(found, texts.end()) << name << " among " << texts.size();
        EXPECT_EQ(found->second, text) << name;
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
