// A new player's road through the tutorials, played by the real game: the first level with its arrow
// and label, then the main menu leading to the first character upgrade; later, from a prepared save,
// the weapon tutorial leading to the pistol's level 2. Each run's save is read back with the save tool.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "engine/util/StringHash.h"

namespace E2E {
namespace {

// A bound, not a figure: a sanitizer build on a busy machine plays a level several times slower.
constexpr int kRunTimeoutSeconds = 480;

bool IsGold(const Colour& c) {
    return c.r > 170 && c.g > 100 && c.b < 110 && c.r > c.b + 90;
}
bool IsWhite(const Colour& c) {
    return c.r > 225 && c.g > 225 && c.b > 225;
}
bool IsCyan(const Colour& c) {
    return c.b > 180 && c.g > 120 && c.r < 110 && c.b > c.r + 100;
}
bool IsGreen(const Colour& c) {
    return c.g > c.r + 40 && c.g > c.b + 20;
}
bool IsNavy(const Colour& c) {
    return c.b > c.r + 30 && c.r < 60 && c.b < 110;
}
// Light page and panel backgrounds.
bool IsLight(const Colour& c) {
    return c.r > 215 && c.g > 215 && c.b > 215;
}
// Under the tutorial's 70 % black dim.
bool IsDimmed(const Colour& c) {
    return c.r < 95 && c.g < 95 && c.b < 95;
}
bool IsDimCyan(const Colour& c) {
    return c.b > c.r + 30 && c.b < 130;
}
// The line's pale chevrons over the sand of the first room (the sand itself is far less blue).
bool IsChevron(const Colour& c) {
    return c.b > 150 && c.r > 200 && c.r - c.b < 70;
}

// The first level pays 30 coins; Character_01's first upgrade costs 25, the pistol's level 2 costs 40.
constexpr int kFirstLevelReward = 30;
constexpr int kFirstCharacterUpgradePrice = 25;
constexpr int kPistolLevel2Price = 40;
// The world label over the first level's enemy.
constexpr const char* kLabelName = "Tutorial Label e0";

const std::vector<Probe> kLiftedCharacterTabProbes = {
    {"the character tab lifted above the dim, gold with something to buy", 500, 610, IsGold},
    {"the hand over it", 548, 465, IsWhite},
    {"the weapon tab under the dim", 730, 640, IsDimmed},
    {"the experience bar under the dim", 90, 48, IsDimCyan},
};
const std::vector<Probe> kLiftedCharacterPanelProbes = {
    {"the first character's panel lifted", 248, 600, IsWhite},
    {"the coin on its buy button", 217, 568, IsGold},
    {"the next panel under the dim", 403, 600, IsDimmed},
    {"the page under the dim", 640, 650, IsDimmed},
};
const std::vector<Probe> kBoughtCharacterProbes = {
    {"the page back to light", 640, 650, IsLight},
    {"the next panel no longer dimmed", 403, 600, IsLight},
    {"the first upgrade dot lit", 197, 480, IsCyan},
};
const std::vector<Probe> kLiftedWeaponTabProbes = {
    {"the weapon tab lifted, gold with something to buy", 700, 600, IsGold},
    {"the hand over it", 730, 470, IsWhite},
    {"the character tab under the dim", 548, 640, IsDimmed},
    {"the experience badge under the dim", 36, 56, IsDimCyan},
};
const std::vector<Probe> kLiftedPistolPanelProbes = {
    {"the pistol's panel lifted", 107, 640, IsWhite},
    {"the next panel under the dim", 294, 640, IsDimmed},
};
const std::vector<Probe> kBoughtPistolProbes = {
    {"the page back to light", 640, 650, IsLight},
    {"the green arrow of the power's pulse", 697, 50, IsGreen},
    {"the text of LEVEL 2", 107, 501, IsNavy},
};
const std::vector<Probe> kFreeMenuProbes = {
    {"the character tab live", 500, 610, IsWhite},
    {"the weapon tab live", 700, 610, IsWhite},
    {"TAP TO PLAY undimmed", 640, 480, IsGreen},
    {"no hand above the tab", 548, 465, [](const Colour& c) { return !IsWhite(c); }},
    {"the experience badge undimmed", 36, 56, IsCyan},
};
const std::vector<Probe> kWeaponPageProbes = {
    {"the pistol's panel", 107, 640, IsWhite},
    {"the text of LEVEL 2", 107, 501, IsNavy},
    {"the page undimmed", 640, 200, IsLight},
};
const std::vector<Probe> kCharacterPageProbes = {
    {"the first character's panel", 248, 453, IsWhite},
    {"the page undimmed", 640, 660, IsLight},
};

// How many pixels of the rectangle (at 1280 x 720) pass the test.
int CountIn(const std::string& shot, int left, int top, int right, int bottom,
            bool (*expected)(const Colour&)) {
    const Image image = LoadPng(shot);
    EXPECT_FALSE(image.empty()) << shot;
    if (image.empty()) {
        return 0;
    }
    const float scale = static_cast<float>(image.height) / 720.0f;
    const auto scaled = [scale](int value) { return static_cast<int>(static_cast<float>(value) * scale); };
    int count = 0;
    for (int y = scaled(top); y < scaled(bottom); ++y) {
        for (int x = scaled(left); x < scaled(right); ++x) {
            count += expected(ColourAt(image, x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Each save object's JSON text, as `ironpact-save dump` prints the file, keyed by the hash of its name.
class SaveDump {
public:
    explicit SaveDump(const std::string& folder) {
        text_ = DumpSave(folder);
        dump_ = nlohmann::json::parse(text_, nullptr, false);
    }
    // The object's JSON, or null when the file has none so named.
    nlohmann::json Object(const std::string& name) const {
        if (!dump_.is_object() || !dump_.contains("saveObjects")) {
            return nullptr;
        }
        for (const nlohmann::json& object : dump_["saveObjects"]) {
            if (object.value("hash", 0) == Engine::StringHash::Of(name)) {
                return nlohmann::json::parse(object.value("json", std::string("null")), nullptr, false);
            }
        }
        return nullptr;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    nlohmann::json dump_;
};

RunResult RunScript(const std::string& folder, const std::string& steps, std::vector<std::string> arguments) {
    const std::string script = folder + "/steps.txt";
    std::ofstream(script) << steps;
    arguments.insert(arguments.end(), {"--fixed-step", "--data-dir", folder, "--input", script});
    return RunGame(arguments, kRunTimeoutSeconds);
}

// Each line of `steps` was logged as an "[Input]" step, in that order.
void ExpectStepsLogged(const std::string& log, const std::string& steps) {
    std::size_t from = 0;
    std::istringstream lines(steps);
    for (std::string step; std::getline(lines, step);) {
        const std::size_t at = log.find("[Input] " + step + "\n", from);
        ASSERT_NE(at, std::string::npos) << step << "\n" << log;
        from = at;
    }
}

std::string Steps(const std::string& folder, std::initializer_list<std::string> lines) {
    std::string steps;
    for (const std::string& line : lines) {
        const bool isShot = line.rfind("shot ", 0) == 0;
        steps += isShot ? "shot " + folder + "/" + line.substr(5) : line;
        steps += "\n";
    }
    return steps;
}

// Run 1, fresh data: the bot plays the first level while the script takes its shots (the arrow and label
// on the enemy, no pause button; then the arrow to the exit); back on the menu the character tab is lifted
// above the dim with the hand over it, the tab opens the page with the first character's panel lifted,
// and its upgrade ends the tutorial.
TEST(UpgradeTutorialsTest, AFreshPlayerIsLedFromTheFirstLevelToTheFirstCharacterUpgrade) {
    const std::string folder = MakeTempFolder("ironpact-tutorials-first");
    const std::string steps = Steps(folder, {
                                                "wait-page UIMainMenu 30",
                                                "wait 3",
                                                "tap Tap To Play",
                                                "wait-page UIGame 30",
                                                "wait 1.5",
                                                "shot enemy.png",
                                                "wait-gone " + std::string(kLabelName) + " 90",
                                                "wait 0.5",
                                                "shot exit.png",
                                                "wait-page UIComplete 120",
                                                "wait 0.3",
                                                "tap Tap To Continue",
                                                "wait-page UIMainMenu 60",
                                                "wait 3",
                                                "shot menu-tab.png",
                                                "tap Character Tab",
                                                "wait-page UICharactersPanel 10",
                                                "wait 0.5",
                                                "shot panel.png",
                                                "tap Buy Button",
                                                "wait 1.5",
                                                "shot bought.png",
                                                "tap Back Button",
                                                "wait-page UIMainMenu 10",
                                                "wait 1",
                                                "quit",
                                            });
    const RunResult run = RunScript(folder, steps, {"--autoplay"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    ExpectStepsLogged(run.errors, steps);

    const std::string enemy = folder + "/enemy.png";
    EXPECT_GT(CountIn(enemy, 430, 290, 850, 340, IsWhite), 500) << "the label over the enemy";
    EXPECT_GT(CountIn(enemy, 650, 430, 740, 540, IsChevron), 100) << "the line from the character";
    EXPECT_EQ(CountIn(enemy, 0, 0, 200, 100, IsWhite), 0) << "no pause button";
    const std::string exit = folder + "/exit.png";
    EXPECT_EQ(CountIn(exit, 430, 290, 850, 340, IsWhite), 0) << "the label is gone with its enemy";
    EXPECT_GT(CountIn(exit, 560, 180, 720, 560, IsChevron), 100) << "the line toward the exit";
    ExpectProbes(folder + "/menu-tab.png", kLiftedCharacterTabProbes);
    ExpectProbes(folder + "/panel.png", kLiftedCharacterPanelProbes);
    ExpectProbes(folder + "/bought.png", kBoughtCharacterProbes);

    const SaveDump dump(folder);
    EXPECT_EQ(dump.Object("TUTORIAL:FirstLevel").value("isFinished", false), true) << dump.Text();
    EXPECT_EQ(dump.Object("TUTORIAL:CharacterUpgrade").value("isFinished", false), true) << dump.Text();
    EXPECT_EQ(dump.Object("CharacterCharacter_01"), nlohmann::json::parse(R"({"UpgradeLevel":1})"));
    EXPECT_EQ(dump.Object("currency:0").value("amount", -1), kFirstLevelReward - kFirstCharacterUpgradePrice)
        << "a fresh player starts with no coins";
}

// Run 2, a save at the third level with the coins for the pistol's level 2 and the character tutorial
// behind: the weapon tab is lifted, the page's pistol panel too, and its upgrade shows "LEVEL 2".
// Run 3 starts the game again over that save at a smaller window: no hand, both tabs live and both pages
// at their new levels.
TEST(UpgradeTutorialsTest, AThirdLevelPlayerIsLedToThePistolsLevel2AndTheMenuIsFreeAfterwards) {
    const std::string folder = MakeTempFolder("ironpact-tutorials-weapon");
    SetSaveObject(folder, "level", R"({"WorldIndex":0,"LevelIndex":2,"LastCompletedLevelCoinBalance":0})");
    SetSaveObject(folder, "currency:0", R"({"amount":)" + std::to_string(kPistolLevel2Price + 10) + "}");
    SetSaveObject(folder, "TUTORIAL:CharacterUpgrade",
                  R"({"isActive":false,"isFinished":true,"progress":0})");
    const std::string steps = Steps(folder, {
                                                "wait-page UIMainMenu 30",
                                                "wait 6",
                                                "shot menu-tab.png",
                                                "tap Weapon Tab",
                                                "wait-page UIWeaponPage 10",
                                                "wait 0.5",
                                                "shot panel.png",
                                                "tap Buy Button",
                                                "wait 0.5",
                                                "shot bought.png",
                                                "quit",
                                            });
    const RunResult run = RunScript(folder, steps, {});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    ExpectStepsLogged(run.errors, steps);
    ExpectProbes(folder + "/menu-tab.png", kLiftedWeaponTabProbes);
    ExpectProbes(folder + "/panel.png", kLiftedPistolPanelProbes);
    ExpectProbes(folder + "/bought.png", kBoughtPistolProbes);

    const SaveDump dump(folder);
    EXPECT_EQ(dump.Object("TUTORIAL:WeaponUpgrade").value("isFinished", false), true) << dump.Text();
    EXPECT_EQ(dump.Object("upgrades:MyPistol"), nlohmann::json::parse(R"({"upgradeLevel":2})"));
    EXPECT_EQ(dump.Object("currency:0").value("amount", -1), 10) << "the price was taken";

    const std::string again = Steps(folder, {
                                                "wait-page UIMainMenu 30",
                                                "wait 6",
                                                "shot menu-free.png",
                                                "tap Character Tab",
                                                "wait-page UICharactersPanel 10",
                                                "wait 0.5",
                                                "shot characters.png",
                                                "tap Back Button",
                                                "wait-page UIMainMenu 10",
                                                "wait 1",
                                                "tap Weapon Tab",
                                                "wait-page UIWeaponPage 10",
                                                "wait 0.5",
                                                "shot weapons.png",
                                                "quit",
                                            });
    const RunResult restarted = RunScript(folder, again, {"--window", "960x540"});
    ASSERT_EQ(restarted.exitCode, 0) << restarted.output << restarted.errors;
    ExpectStepsLogged(restarted.errors, again);
    ExpectProbes(folder + "/menu-free.png", kFreeMenuProbes);
    ExpectProbes(folder + "/characters.png", kCharacterPageProbes);
    ExpectProbes(folder + "/weapons.png", kWeaponPageProbes);
    const SaveDump after(folder);
    EXPECT_EQ(after.Object("upgrades:MyPistol"), nlohmann::json::parse(R"({"upgradeLevel":2})"));
    EXPECT_EQ(after.Object("TUTORIAL:WeaponUpgrade").value("isFinished", false), true);
}

}  // namespace
}  // namespace E2E
