/*
 * Exercises presets as plain files under the persistent folder, found by name and folder or by an
 * identifier set separately. Tests create the folders and files themselves, then assign
 * identifiers, and check both the answers and what is left on disk.
 */
#include "core/save/SavePresets.h"

#include <gtest/gtest.h>

#include "tests/core/save/SaveFixture.h"

namespace {

using Lumaris::SavePresets;

using SavePresetsTest = SaveFixture;

// An output stream does not create folders, so the parent folder must exist before this is called.
void Touch(const std::string& path) {
    std::ofstream(path) << "preset";
}

TEST_F(SavePresetsTest, PathsLieUnderThePersistentFolder) {
    EXPECT_EQ(SavePresets::GetSavePath(), (folder_ / "save").string());
    // Without a second argument the preset is placed in the `Custom` folder.
    EXPECT_EQ(SavePresets::GetPresetPath("start"), (folder_ / "SavePresets" / "Custom" / "start").string());
    EXPECT_EQ(SavePresets::GetFileName("a/b/start"), "start");
    EXPECT_EQ(SavePresets::GetDirectoryName("a/b/start"), "a/b");
}

TEST_F(SavePresetsTest, PresetsAreFoundByIdentifierAndOrphanedIdsAreDropped) {
    std::filesystem::create_directories(SavePresets::GetDirectoryPath("Custom"));
    std::filesystem::create_directories(SavePresets::GetDirectoryPath("Bosses"));
    Touch(SavePresets::GetPresetPath("late-game", "Bosses"));
    SavePresets::SetId("late-game", "Bosses", "7");
    Touch(SavePresets::GetPresetPath("start"));
    SavePresets::SetId("start", "Custom", "12");

    EXPECT_EQ(SavePresets::GetPresetPathById("12"), (folder_ / "SavePresets" / "Custom" / "start").string());
    EXPECT_TRUE(SavePresets::IsSaveExistById("12"));
    // "1" is the beginning of the existing "12", so this shows that identifiers are matched whole.
    EXPECT_FALSE(SavePresets::IsSaveExistById("1"));

    // The preset is deleted behind the back of `SavePresets`. The lookup on the next line must
    // come before the `.meta` check, since it is the step that has to notice the orphan.
    std::filesystem::remove(SavePresets::GetPresetPath("start"));
    EXPECT_FALSE(SavePresets::IsSaveExistById("12"));
    EXPECT_FALSE(std::filesystem::exists(SavePresets::GetPresetPath("start") + ".meta"));
    EXPECT_TRUE(SavePresets::IsSaveExistById("7"));
}

TEST_F(SavePresetsTest, RemovingMarksTheDataModified) {
    std::filesystem::create_directories(SavePresets::GetDirectoryPath("Custom"));
    Touch(SavePresets::GetPresetPath("start"));
    SavePresets::SetId("start", "Custom", "3");
    // The flag is static and shared, so it is cleared after the setup to make the checks below
    // depend on the removals alone. An unknown identifier must leave it clear.
    SavePresets::saveDataMofied = false;
    SavePresets::RemoveSaveById("4");
    EXPECT_FALSE(SavePresets::saveDataMofied);
    SavePresets::RemoveSaveById("3");
    EXPECT_TRUE(SavePresets::saveDataMofied);
    EXPECT_FALSE(SavePresets::IsSaveExist("start"));
    EXPECT_TRUE(std::filesystem::is_empty(SavePresets::GetDirectoryPath("Custom")));
}

TEST_F(SavePresetsTest, LoadingAnUnknownPresetLogsIt) {
    SavePresets::LoadSaveById("12");  // no presets folder at all
    // The whole list is compared, so exactly one error is expected, with the typographic
    // apostrophe and both blanks before "exist".
    EXPECT_EQ(world_.Log().Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[Save Presets]: Preset with id 12 doesn\u2019t  exist!"}));
}

}  // namespace
