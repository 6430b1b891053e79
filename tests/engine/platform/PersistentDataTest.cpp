/*
 * Checks how the data folder is set: a usable path is created when missing and prefixes file
 * names, while an unusable one is refused and the earlier folder stays. The folder is
 * process-wide, so each test first sets its own temporary one.
 */
#include "engine/platform/PersistentData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/testing/TempFolder.h"

namespace Engine {
namespace {

TEST(PersistentDataTest, OverrideCreatesTheMissingFolderAndNamesFilesInIt) {
    TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "nested" / "data";

    // The trailing slash must be gone afterwards, since the stored path is compared with
    // folder.string(), which has none.
    ASSERT_TRUE(PersistentData::SetPath(folder.string() + "/"));

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(PersistentData::Path(), folder.string());
    EXPECT_EQ(Application::persistentDataPath(), folder.string());
    EXPECT_EQ(PersistentData::FilePath("save"), (folder / "save").string());
}

TEST(PersistentDataTest, UnusableFolderIsRefusedWithAClearErrorAndTheOldOneKept) {
    TempFolder temp;
    ASSERT_TRUE(PersistentData::SetPath(temp.Path().string()));
    const std::filesystem::path file = temp.Path() / "plain-file";
    std::ofstream(file) << "x";
    LogCapture log;

    EXPECT_FALSE(PersistentData::SetPath(file.string()));
    // Nothing can be created below a plain file.
    EXPECT_FALSE(PersistentData::SetPath((file / "below").string()));
    EXPECT_FALSE(PersistentData::SetPath(""));

    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.Contains("Cannot use '" + file.string() + "' as the data folder"));
    EXPECT_EQ(PersistentData::Path(), temp.Path().string());
}

}  // namespace
}  // namespace Engine
