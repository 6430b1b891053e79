/*
 * Checks the game executable from its command line: exit codes and messages for good and bad
 * options, equal digests for equal seeds, and a first windowed picture. Each test starts its own
 * processes and reads their exit code, output and errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

TEST(ExecutableTest, HelpAndVersionExitZero) {
    const RunResult help = RunGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--frames N"), std::string::npos);
    const RunResult version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match just there, so this tests that the output
    // starts with the name.
    EXPECT_EQ(version.output.rfind("ironpact ", 0), 0u);
}

TEST(ExecutableTest, BadOptionsExitTwoWithAMessage) {
    const RunResult unknown = RunGame({"--warp-speed"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.errors.find("unknown option '--warp-speed'"), std::string::npos);
    const RunResult badValue = RunGame({"--frames", "many"});
    EXPECT_EQ(badValue.exitCode, 2);
    EXPECT_NE(badValue.errors.find("bad value 'many'"), std::string::npos);
}

TEST(ExecutableTest, HeadlessRunsAreDeterministicForASeed) {
    const std::string data = MakeTempFolder("ironpact-data");
    // Both runs share the seed and the data folder, so the digest must not depend on what the
    // first run leaves there.
    const std::vector<std::string> arguments{"--headless", "--frames",   "600", "--seed",
                                             "1",          "--data-dir", data};
    const RunResult first = RunGame(arguments);
    const RunResult second = RunGame(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    const std::string digest = LastLineStartingWith(first.output, "frames=600 digest=");
    // Without this check, two empty digests would compare equal below and the test would pass.
    EXPECT_FALSE(digest.empty()) << first.output;
    EXPECT_EQ(digest, LastLineStartingWith(second.output, "frames=600 digest="));
    std::filesystem::remove_all(data);
}

TEST(ExecutableTest, WindowedScreenshotShowsTheLitCube) {
    const std::string folder = MakeTempFolder("ironpact-shot");
    const ShotRun shot = RunWithScreenshot("EngineTest", 30, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    const Image& image = shot.image;
    ASSERT_FALSE(image.empty()) << "no screenshot written";
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    // The cube stands in the middle of the frame: its orange is neither sky nor ground.
    const unsigned char* centre = image.At(image.width / 2, image.height / 2);
    // The sum is an int and doesn't wrap at 255: a blue of 60 needs a red above 100, and a blue of
    // 230 can't pass.
    EXPECT_GT(centre[0], centre[2] + 40)
        << "centre pixel " << int(centre[0]) << "," << int(centre[1]) << "," << int(centre[2]);
    const unsigned char* corner = image.At(5, 5);
    EXPECT_GT(corner[2], corner[0]) << "the sky is blue";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E
