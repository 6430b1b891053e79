/*
 * Feeds argument lists to CommandLine::Parse and checks the result it returns, which holds the
 * options together with an error text. Accepted lists must leave ok() true and set the matching
 * options, while rejected ones must name the offending option or value. The two larger tests walk
 * tables of cases, so a new option or error is covered by adding a row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace Engine {
namespace {

TEST(CommandLineTest, ParsesEveryOption) {
    // Both spellings of a value are mixed here on purpose: "--seed=7" carries it after an equals
    // sign, while "--frames", "600" takes it from the next argument.
    const auto result = CommandLine::Parse(
        {"--headless", "--fixed-step", "--frames", "600", "--seed=7", "--data-dir", "/tmp/x", "--screenshot",
         "shot.png", "--log", "game.log", "--scene", "Pages", "--window", "960x540", "--input", "steps.txt"});
    // A failed parse ends the test here and prints the parser's message, since the option checks
    // below would only add noise.
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_TRUE(result.options.fixedStep);
    EXPECT_EQ(result.options.frames, 600);
    EXPECT_EQ(result.options.seed, 7u);
    EXPECT_EQ(result.options.dataDir, "/tmp/x");
    EXPECT_EQ(result.options.screenshot, "shot.png");
    EXPECT_EQ(result.options.logFile, "game.log");
    EXPECT_EQ(result.options.scene, "Pages");
    EXPECT_EQ(result.options.windowWidth, 960);
    EXPECT_EQ(result.options.windowHeight, 540);
    EXPECT_EQ(result.options.inputScript, "steps.txt");
}

TEST(CommandLineTest, TheWindowIs1280x720UnlessAsked) {
    const auto result = CommandLine::Parse({});
    EXPECT_EQ(result.options.windowWidth, 1280);
    EXPECT_EQ(result.options.windowHeight, 720);
    EXPECT_TRUE(result.options.inputScript.empty());
}

TEST(CommandLineTest, ALevelCountLetsTheBotPlay) {
    // The upgrades member has a default, so rows that expect no upgrades can leave it out.
    struct Case {
        std::vector<std::string> arguments;
        bool autoplay;
        std::optional<int> levels;
        bool upgrades = false;
    };
    // Either of the options for levels and upgrades turns autoplay on without "--autoplay". The
    // level count stays nullopt unless given, which keeps "no count asked for" apart from a
    // number.
    const Case cases[] = {
        {{}, false, std::nullopt},
        {{"--autoplay"}, true, std::nullopt},
        {{"--autoplay-levels", "3"}, true, 3},
        {{"--autoplay", "--autoplay-levels=2"}, true, 2},
        {{"--autoplay-upgrades"}, true, std::nullopt, true},
        {{"--autoplay-upgrades", "--autoplay-levels", "5"}, true, 5, true},
    };
    for (const Case& c : cases) {
        const auto result = CommandLine::Parse(c.arguments);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.options.autoplay, c.autoplay);
        EXPECT_EQ(result.options.autoplayLevels, c.levels);
        EXPECT_EQ(result.options.autoplayUpgrades, c.upgrades);
    }
}

TEST(CommandLineTest, RejectsBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // "-3" is taken as the value of "--frames" and then refused, not read as another option.
    // "--screenshot" fails for a different reason: its value is fine, but it depends on "--frames"
    // being present too.
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "ten"}, "bad value 'ten' for option '--frames'"},
        {{"--frames", "-3"}, "bad value '-3' for option '--frames'"},
        {{"--seed", "12x"}, "bad value '12x' for option '--seed'"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--scene", ""}, "bad value '' for option '--scene'"},
        {{"--headless=yes"}, "unknown option '--headless=yes'"},
        {{"--window", "1280"}, "bad value '1280' for option '--window'"},
        {{"--window", "0x720"}, "bad value '0x720' for option '--window'"},
        {{"--window", "1280x"}, "bad value '1280x' for option '--window'"},
        {{"--window", "12x8x4"}, "bad value '12x8x4' for option '--window'"},
        {{"--input", ""}, "bad value '' for option '--input'"},
        {{"--autoplay-levels", "0"}, "bad value '0' for option '--autoplay-levels'"},
        {{"--autoplay-levels", "two"}, "bad value 'two' for option '--autoplay-levels'"},
    };
    for (const Case& c : cases) {
        const auto result = CommandLine::Parse(c.arguments);
        EXPECT_FALSE(result.ok());
        // Only a part of the error has to match, so the parser may put more text around the
        // message.
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace Engine
