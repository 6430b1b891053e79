/*
 * Checks the JSON lines that analytics events are written as, first as text from EventLine and
 * then in the file that LogEvent appends to. An event has to stay on one line whatever its name
 * and values contain, since the file is read line by line.
 */
#include "engine/sdk/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/platform/PersistentData.h"
#include "engine/testing/TempFolder.h"

namespace Engine {
namespace {

TEST(LocalAnalyticsTest, LinesKeepTheParametersInCallOrderWithShortestFloatText) {
    const std::vector<AnalyticsParameter> parameters = {
        {IAnalytics::PARAMETER_LEVEL, std::int64_t{3}},
        {IAnalytics::PARAMETER_CHARACTER, std::string("Rogue")},
        {"hit_accuracy", 0.1f},
    };
    EXPECT_EQ(
        LocalAnalytics::EventLine("2026-01-02T03:04:05.678Z", IAnalytics::EVENT_LEVEL_UP, parameters),
        R"({"time":"2026-01-02T03:04:05.678Z","event":"level_up","params":{"level":3,"character":"Rogue","hit_accuracy":0.1}})");
}

TEST(LocalAnalyticsTest, NoValueCanAddALineOrBreakTheJson) {
    // The g after \x01 is no hex digit, so it ends the escape and stays a plain letter.
    const std::string hostile = "a\"b\\c\nd\re\tf\x01g\x7f";
    const std::string line = LocalAnalytics::EventLine("t", "custom\nevent", {{"p\"", hostile}});
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    const nlohmann::json parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["event"], "custom\nevent");
    EXPECT_EQ(parsed["params"]["p\""], hostile);
}

TEST(LocalAnalyticsTest, EventsAreAppendedToTheFileInTheDataFolder) {
    TempFolder folder;
    PersistentData::SetPath(folder.Path().string());
    LocalAnalytics analytics;
    analytics.LogEvent(IAnalytics::EVENT_APP_OPEN, {});
    analytics.LogEvent(IAnalytics::EVENT_APP_OPEN, {});
    // analytics is still alive here, so both lines must have reached the file without waiting for
    // its destructor.
    std::ifstream file(folder.Path() / LocalAnalytics::FILE_NAME);
    const std::regex expected(
        R"(\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z","event":"app_open","params":\{\}\})");
    std::string line;
    int lines = 0;
    while (std::getline(file, line)) {
        EXPECT_TRUE(std::regex_match(line, expected)) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace Engine
