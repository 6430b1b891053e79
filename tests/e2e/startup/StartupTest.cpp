#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

TEST(StartupTest, StartsTheServicesInListOrder) {
    const std::string data = MakeTempFolder("ironpact-start");
    const RunResult run =
        RunGame({"--headless", "--frames", "30", "--data-dir", data, "--log", data + "/log.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string log = ReadFile(data + "/log.txt");
    const auto saveStarted = log.find("[Save Controller]: Save is loaded!");
    const auto messageChecked = log.find("The System Message prefab");
    ASSERT_NE(saveStarted, std::string::npos) << log;
    EXPECT_LT(saveStarted, messageChecked) << "the save module stands first in the list";
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace E2E
