#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace Engine {
namespace {

TEST(CommandLineTest, ParsesEveryOption) {
    const auto result =
        CommandLine::Parse({"--headless", "--fixed-step", "--frames", "600", "--seed=7", "--data-dir",
                            "/tmp/x", "--screenshot", "shot.png", "--log", "game.log", "--scene", "Pages"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_TRUE(result.options.fixedStep);
    EXPECT_EQ(result.options.frames, 600);
    EXPECT_EQ(result.options.seed, 7u);
    EXPECT_EQ(result.options.dataDir, "/tmp/x");
    EXPECT_EQ(result.options.screenshot, "shot.png");
    EXPECT_EQ(result.options.logFile, "game.log");
    EXPECT_EQ(result.options.scene, "Pages");
}

TEST(CommandLineTest, RejectsBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "ten"}, "bad value 'ten' for option '--frames'"},
        {{"--frames", "-3"}, "bad value '-3' for option '--frames'"},
        {{"--seed", "12x"}, "bad value '12x' for option '--seed'"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--scene", ""}, "bad value '' for option '--scene'"},
        {{"--headless=yes"}, "unknown option '--headless=yes'"},
    };
    for (const Case& c : cases) {
        const auto result = CommandLine::Parse(c.arguments);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace Engine
