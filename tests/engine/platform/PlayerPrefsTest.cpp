/*
 * Exercises the settings store through its real file: values are set, saved, and read again after
 * the data folder is switched to a copy of that file. Other tests plant damaged files or remove
 * the folder, then check the lookups and the captured log. The store and the data folder are
 * static state, so the fixture points them at a fresh temporary folder before each test.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/platform/Debug.h"
#include "engine/platform/PersistentData.h"
#include "engine/testing/TempFolder.h"

namespace Engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        ASSERT_TRUE(PersistentData::SetPath(first.Path().string()));
    }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    // Makes the settings come from disk again: the saved file is copied into a second folder, which
    // then becomes the data folder.
    void ReadBackFromDisk() {
        // The copy throws if the source is missing or the target already exists, so call this
        // after a successful Save and only once per test.
        std::filesystem::copy_file(first.Path() / PlayerPrefs::FILE_NAME,
                                   second.Path() / PlayerPrefs::FILE_NAME);
        ASSERT_TRUE(PersistentData::SetPath(second.Path().string()));
    }

    std::string ReadFile() {
        // Binary mode keeps the line endings as they were written.
        std::ifstream file(first.Path() / PlayerPrefs::FILE_NAME, std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }

    TempFolder first;
    TempFolder second;
};

TEST_F(PlayerPrefsTest, AnyTextRoundTripsAsKeyAndValue) {
    // The text with the embedded NUL needs its explicit length, 3 + 1 + 6 = 10; built from the
    // bare literal, the string would end after "nul".
    const std::string texts[] = {
        "plain",
        "tab\there",
        "two\nlines\r\n",
        "back\\slash \\t not an escape \\",
        std::string("nul\0inside", 10),
        "= : ; # [section] \"quoted\"",
        "ünïcødé ✓ 日本",
        "",
    };
    for (const std::string& text : texts) {
        // The text goes into the key as well as the value, so escaping is tested on both sides.
        // The empty text still gets a usable key, "key ".
        PlayerPrefs::SetString("key " + text, text);
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    ReadBackFromDisk();

    for (const std::string& text : texts) {
        EXPECT_TRUE(PlayerPrefs::HasKey("key " + text)) << text;
        // The fallback "missing" equals none of the texts, so a lost entry cannot pass as a match.
        EXPECT_EQ(PlayerPrefs::GetString("key " + text, "missing"), text);
    }
}

TEST_F(PlayerPrefsTest, NumbersRoundTripExactly) {
    PlayerPrefs::SetInt("FIRST_LAUNCH", 1);
    PlayerPrefs::SetInt("lowest", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    // The smallest positive float turns into zero if the saved text has too few digits or the
    // reader flushes subnormal values.
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("infinite", -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(PlayerPrefs::Save());
    ReadBackFromDisk();

    EXPECT_EQ(PlayerPrefs::GetInt("FIRST_LAUNCH"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("infinite"), -std::numeric_limits<float>::infinity());
}

TEST_F(PlayerPrefsTest, TypeMismatchAndMissingKeysGiveTheDefault) {
    PlayerPrefs::SetInt("count", 3);

    // A stored int is not converted on reading: the 3 comes back neither as 3.0f nor as "3", and
    // the caller's default is returned instead.
    EXPECT_EQ(PlayerPrefs::GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAfterSave) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetInt("dropped", 2);
    PlayerPrefs::DeleteKey("dropped");
    ASSERT_TRUE(PlayerPrefs::Save());
    ReadBackFromDisk();

    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));
}

TEST_F(PlayerPrefsTest, SaveReplacesTheFileAndLeavesNoTemporaryFiles) {
    PlayerPrefs::SetString("name", "old");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("name", "new");
    ASSERT_TRUE(PlayerPrefs::Save());

    int files = 0;
    // Every entry in the folder counts, so a temporary file left behind by either save would raise
    // the total above 1.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(first.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_NE(ReadFile().find("new"), std::string::npos);
    EXPECT_EQ(ReadFile().find("old"), std::string::npos);
}

TEST_F(PlayerPrefsTest, DamagedFileGivesAWarningAndEmptySettings) {
    const std::string header = "ironpact-prefs 1\n";
    // One bad line spoils the whole file. The entry cut off before its line break would otherwise
    // read as count = 3, yet no key may survive from it.
    const std::string damaged[] = {
        "",
        "\x89PNG\r\n\x1a\n binary garbage",
        "i\tcount\t3\n",            // no header
        header + "i\tcount\t3",     // cut off before the line break
        header + "i\tcount\t3x\n",  // not a number
        header + "f\tspeed\t\n",    // empty number
        header + "s\tname\tbad \\q escape\n",
        header + "b\tflag\t1\n",  // unknown type
        header + "s\tname\tone\ttoo many\n",
        header + "s\tname\n",
    };
    for (const std::string& content : damaged) {
        TempFolder folder;
        std::ofstream(folder.Path() / PlayerPrefs::FILE_NAME, std::ios::binary) << content;
        ASSERT_TRUE(PersistentData::SetPath(folder.Path().string()));
        // The capture starts after SetPath, so the warning has to come from the lookups below: the
        // file is read on first access, and two lookups together still give one warning.
        LogCapture log;

        EXPECT_FALSE(PlayerPrefs::HasKey("count")) << content;
        EXPECT_FALSE(PlayerPrefs::HasKey("name")) << content;
        EXPECT_EQ(log.Count(LogType::Warning), 1) << content;
        EXPECT_TRUE(log.Contains("is damaged")) << content;
    }
}

TEST_F(PlayerPrefsTest, SettingsStillWorkAndSaveOverADamagedFile) {
    std::ofstream(first.Path() / PlayerPrefs::FILE_NAME) << "not a settings file";
    // This is the test's first call to the store, so it meets the damaged file. The new value must
    // be kept in spite of that and replace the old content on Save.
    PlayerPrefs::SetInt("count", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    ReadBackFromDisk();

    EXPECT_EQ(PlayerPrefs::GetInt("count"), 4);
}

TEST_F(PlayerPrefsTest, SaveIntoAVanishedFolderFailsWithTheReasonLogged) {
    PlayerPrefs::SetInt("count", 1);
    std::filesystem::remove_all(first.Path());
    LogCapture log;

    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("[PlayerPrefs] Cannot save the settings"));
    // A failed save must not cost the values in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 1);
}

}  // namespace
}  // namespace Engine
