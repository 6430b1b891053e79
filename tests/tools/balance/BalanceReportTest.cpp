/*
 * Checks the balance report from log text to rows, then from rows to the CSV table and the SVG
 * plot. Most tests start from one fixture log of four levels over two worlds, so the expected
 * numbers in the different tests describe the same rows. The error test instead builds its log in
 * memory, one bad line at a time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/balance-report/BalanceCsv.h"
#include "tools/balance-report/BalanceLog.h"
#include "tools/balance-report/BalancePlot.h"

namespace Lumaris::Tools {
namespace {

// Wraps in-memory text in a stream so that it takes the same path through Parse as a file does.
BalanceLog::Result ParseText(const std::string& text) {
    std::istringstream log(text);
    return BalanceLog::Parse(log);
}

// EXPECT_TRUE is used because the fatal ASSERT macros need a function returning void. If the file
// is absent the stream yields no lines, and the callers then fail on their own row checks.
BalanceLog::Result ParseFixture() {
    std::ifstream log(std::string(IRONPACT_TEST_DATA) + "/balance/autoplay.log");
    EXPECT_TRUE(log.good());
    return BalanceLog::Parse(log);
}

// Moves on by one character after each hit, so overlapping matches would be counted too.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The bot's own lines and the game's log lines around them are left alone; each per-level line is one row.
TEST(BalanceReportTest, ReadsTheLevelLinesOfAWholeLog) {
    // The two assertions stop the test before rows are indexed, since rows[3] needs four entries
    // to exist.
    const BalanceLog::Result parsed = ParseFixture();
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.rows.size(), 4u);
    const LevelRow& died = parsed.rows[1];
    EXPECT_EQ(died.played, 2);
    EXPECT_EQ(died.world, 1);
    EXPECT_EQ(died.level, 2);
    EXPECT_FLOAT_EQ(died.clearSeconds, 98.5f);
    EXPECT_EQ(died.damage, 164);
    EXPECT_EQ(died.deaths, 1);
    EXPECT_EQ(died.coins, 55);
    EXPECT_EQ(died.difficulty, "Normal");
    EXPECT_EQ(died.power, 40);
    EXPECT_EQ(died.required, 58);
    EXPECT_EQ(died.residentKilobytes, 183000);
    EXPECT_EQ(parsed.rows[2].coins, -20) << "spending can outrun earning";
    EXPECT_EQ(parsed.rows[3].residentKilobytes, 0) << "the memory figure may be absent";
    // World 1 is played both before and after world 2, yet is listed once.
    EXPECT_EQ(BalanceLog::Worlds(parsed.rows), (std::vector<int>{1, 2}));
}

// World 1 keeps played numbers 1, 2 and 4; number 3 belongs to world 2 and must drop out without
// disturbing the order. The comparison covers the whole text, so a change to the header, column
// order or decimals shows up here.
TEST(BalanceReportTest, EachWorldsTableHoldsItsLevelsInPlayedOrder) {
    const BalanceLog::Result parsed = ParseFixture();
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(BalanceCsv::Write(BalanceLog::OfWorld(parsed.rows, 1)),
              "world,level,lap,played,clear_s,damage,deaths,coins,difficulty,power,required\n"
              "1,1,1,1,56.9,20,0,40,Easy,40,40\n"
              "1,2,1,2,98.5,164,1,55,Normal,40,58\n"
              "1,1,2,4,40.0,5,0,40,Easy,130,40\n");
    EXPECT_EQ(BalanceCsv::Write(BalanceLog::OfWorld(parsed.rows, 2)),
              "world,level,lap,played,clear_s,damage,deaths,coins,difficulty,power,required\n"
              "2,1,1,3,70.2,0,0,-20,Medium,52,120\n");
}

TEST(BalanceReportTest, ALineThatCannotBeReadIsNamedAndNoRowsAreKept) {
    const std::string good =
        "[Autoplay] level played=1 world=1 level=1 lap=1 clear=5.0 damage=0 deaths=0 coins=1 difficulty=Easy "
        "power=1 required=1\n";
    // Each case spoils one kind of field. The first lacks both power and required; power is the
    // one named because the parser looks for it first.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"[Autoplay] level played=2 world=1 level=2 lap=1 clear=5.0 damage=0 deaths=0 coins=1 "
         "difficulty=Easy",
         "line 2: no power"},
        {"[Autoplay] level played=2 world=0 level=2 lap=1 clear=5 damage=0 deaths=0 coins=1 difficulty=Easy "
         "power=1 "
         "required=1",
         "line 2: world is not a whole number from 1: \"0\""},
        {"[Autoplay] level played=2 world=1 level=2 lap=1 clear=5 damage=-3 deaths=0 coins=1 difficulty=Easy "
         "power=1 "
         "required=1",
         "line 2: damage is not a whole number from 0: \"-3\""},
        {"[Autoplay] level played=2 world=1 level=2 lap=1 clear=5 damage=1x deaths=0 coins=1 difficulty=Easy "
         "power=1 "
         "required=1",
         "line 2: damage is not a whole number from 0: \"1x\""},
        {"[Autoplay] level played=2 world=1 level=2 lap=1 clear=nan damage=0 deaths=0 coins=1 "
         "difficulty=Easy "
         "power=1 required=1",
         "line 2: clear is not a time in seconds"},
        {"[Autoplay] level played=2 world=1 level=2 lap=1 clear=5 damage=0 deaths=0 coins=1 difficulty=Ea,sy "
         "power=1 "
         "required=1",
         "line 2: difficulty is not a name"},
        {"[Autoplay] level played=2 world=1 level=2 lap=1 clear=5 damage=0 deaths=0 coins=1 difficulty=Easy "
         "power=1 "
         "required=1 broken",
         "line 2: \"broken\" is not key=value"},
    };
    for (const auto& c : cases) {
        const BalanceLog::Result parsed = ParseText(good + c.line + "\n");
        EXPECT_EQ(parsed.error, c.error) << c.line;
        EXPECT_TRUE(parsed.rows.empty()) << c.line;
    }
}

// One panel per figure, one line per pass over the world, and the difficulty's points labelled with the
// power against the requirement.
TEST(BalanceReportTest, ThePlotDrawsEveryFigureForEveryPass) {
    const BalanceLog::Result parsed = ParseFixture();
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The plot gets only world 1, whose three rows span laps 1 and 2.
    const std::string svg = BalancePlot::Svg(BalanceLog::OfWorld(parsed.rows, 1), 1);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
    EXPECT_EQ(Occurrences(svg, "<polyline"), 5u * 2u) << "five panels, two passes";
    // The angle brackets around 40/58 pin the label to a complete text element, here the power and
    // requirement of level 2 on the first pass.
    for (const char* title : {"Time to clear (s)", "Damage taken", "Deaths", "Coins earned", ">40/58<"}) {
        EXPECT_NE(svg.find(title), std::string::npos) << title;
    }
    // The step is the name's place in the scale counted from 0, and the match is case-sensitive,
    // so "hard" is unknown.
    EXPECT_EQ(BalancePlot::DifficultyStep("Hard"), 3);
    EXPECT_EQ(BalancePlot::DifficultyStep("hard"), -1);
}

}  // namespace
}  // namespace Lumaris::Tools
