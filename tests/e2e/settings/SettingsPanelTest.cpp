#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "e2e/GameProcess.h"
#include "engine/serialization/FileBytes.h"
#include "engine/serialization/SaveRecordFormat.h"
#include "engine/util/StringHash.h"

namespace E2E {
namespace {

// The state squares: green while on, red while off.
bool IsOn(const unsigned char* pixel) {
    return pixel[0] < 90 && pixel[1] > 150 && pixel[2] < 110;
}
bool IsOff(const unsigned char* pixel) {
    return pixel[0] > 170 && pixel[1] < 90 && pixel[2] < 90;
}

struct StateCount {
    int on = 0;
    int off = 0;
};

StateCount CountStates(const Image& image) {
    StateCount count;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            count.on += IsOn(image.At(x, y)) ? 1 : 0;
            count.off += IsOff(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The saved volume of each audio type, from the "audio" save object in the save file.
std::optional<nlohmann::json> SavedAudio(const std::string& folder) {
    const auto bytes = Engine::FileBytes::Read(folder + "/save", Engine::SaveRecordFormat::kMaxFileBytes);
    const Engine::SaveRecord record = Engine::SaveRecordFormat::Decode(bytes);
    for (const Engine::SaveRecordContainer& container : record.containers) {
        if (container.hash == Engine::StringHash::Of("audio") && container.json) {
            return nlohmann::json::parse(*container.json);
        }
    }
    return std::nullopt;
}

// The scripted pointer opens the panel and taps its sound toggle: the sound toggle and the toggle for all
// audio turn red, the music, vibration and help squares stay green, and the file keeps sound at 0.
TEST(SettingsPanelTest, TheSoundToggleSwitchesTheSoundOffOnScreenAndInTheSave) {
    const std::string folder = MakeTempFolder("ironpact-settings");
    const ShotRun shot = RunWithScreenshot("Settings", 90, folder);
    const RunResult& run = shot.run;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(LastLineStartingWith(run.errors, "[SettingsTestScene]"), "[SettingsTestScene] music=1 sound=0")
        << run.errors;

    const Image& image = shot.image;
    ASSERT_FALSE(image.empty()) << "no screenshot written";
    const StateCount count = CountStates(image);
    ASSERT_GT(count.off, 2000) << "no toggle shows its off state";
    EXPECT_NEAR(static_cast<double>(count.off) / count.on, 2.0 / 3.0, 0.15) << count.off << " " << count.on;

    const std::optional<nlohmann::json> audio = SavedAudio(folder);
    ASSERT_TRUE(audio.has_value()) << "no audio volumes saved";
    EXPECT_EQ(*audio, nlohmann::json::parse(
                          R"({"VolumeDatas":[{"AudioType":0,"Volume":1},{"AudioType":1,"Volume":0}]})"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E
