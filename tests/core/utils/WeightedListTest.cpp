/*
 * Checks weighted random drawing and the toggle types that override a value only when enabled. The
 * drawing tests build small lists, draw from them either many times with a seeded generator or
 * once with a chosen number, and compare the picks and the total weight. Tests of bad input open a
 * log capture before the calls whose messages they look for. Two tests also parse items, lists and
 * toggles from JSON text.
 */
#include "core/utils/WeightedList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/utils/ToggleType.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/reflect/Json.h"

namespace Lumaris {
namespace {

// Tallies the picks of `count` draws. An item that was never drawn has no entry, and reading it
// with [] then gives 0, which the zero-weight tests rely on.
std::map<std::string, int> Draw(const WeightedList<std::string>& list, int count) {
    std::map<std::string, int> counts;
    for (int i = 0; i < count; ++i) {
        ++counts[list.GetRandomItem()];
    }
    return counts;
}

TEST(WeightedListTest, DrawsInProportionAndNeverAZeroWeight) {
    // The fixed seed makes the sequence of draws repeatable, so the tolerance below can't fail now
    // and then by chance.
    Engine::Random::InitState(21);
    const WeightedList<std::string> list({{1.0f, "a"}, {0.0f, "b"}, {3.0f, "c"}});
    EXPECT_FLOAT_EQ(list.TotalWeight(), 4.0f);
    auto counts = Draw(list, 8000);
    EXPECT_EQ(counts["b"], 0);
    // Weights 1 and 3 out of 4 should give about 2000 "a" and 6000 "c" in 8000 draws, a ratio of
    // 3. Dividing as double keeps the fraction that an int division would cut off.
    EXPECT_NEAR(static_cast<double>(counts["c"]) / counts["a"], 3.0, 0.3);
}

TEST(WeightedListTest, LeadingZeroWeightIsNeverDrawn) {
    Engine::Random::InitState(22);
    const WeightedList<std::string> list({{0.0f, "never"}, {0.5f, "x"}});
    EXPECT_EQ(Draw(list, 2000)["never"], 0);
}

// The draw's edges, where a zero weight would win a plain "running sum >= draw" test.
TEST(WeightedListTest, DrawsAtTheEdgesPickTheItemTheyFallIn) {
    // Running sums are 0, 1, 1 and 4: "x" takes draws up to and including 1, "y" those above 1 up
    // to 4. The last case, 4.5, lies beyond the total and must fall back to "x", the first item
    // with a weight above zero.
    const WeightedList<std::string> list({{0.0f, "never"}, {1.0f, "x"}, {0.0f, "between"}, {3.0f, "y"}});
    const struct {
        float drawn;
        const char* picked;
    } cases[] = {{0.0f, "x"}, {0.5f, "x"}, {1.0f, "x"}, {1.01f, "y"}, {4.0f, "y"}, {4.5f, "x"}};
    for (const auto& draw : cases) {
        // The function passed in replaces the random source and ignores its argument, so each case
        // fixes the exact number drawn.
        EXPECT_EQ(list.GetRandomItem([&draw](float) { return draw.drawn; }), draw.picked) << draw.drawn;
    }
}

TEST(WeightedListTest, EmptyListLogsAndReturnsTheDefault) {
    Engine::LogCapture log;
    EXPECT_EQ(WeightedList<int>().GetRandomItem(), 0);
    EXPECT_EQ(WeightedList<std::string>().GetRandomItem(), "");
    // Comparing the whole vector also proves that each empty draw logs one error and no more.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Weighted list can't be empty", "Weighted list can't be empty"}));
}

TEST(WeightedListTest, AllZeroWeightsWarnAndReturnTheFirst) {
    Engine::LogCapture log;
    const WeightedList<int> list({{0.0f, 7}, {0.0f, 8}});
    EXPECT_EQ(list.GetRandomItem(), 7);
    EXPECT_TRUE(log.Contains("All weights are 0. Returning element with index 0."));
}

TEST(WeightedListTest, NegativeWeightsAreRefused) {
    Engine::LogCapture log;
    WeightedList<int> list;
    list.Add({-1.0f, 5});
    list.Add({2.0f, 6});
    // The refused item must not be stored at all. A fatal check, since the draw below means little
    // if the list holds anything else.
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.GetRandomItem(), 6);
    // The single error belongs to the refused Add; the draw from the remaining item must log none.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST(WeightedListTest, NegativeWeightsFromDataCountAsZero) {
    Engine::Random::InitState(23);
    // Parsed items keep a negative weight that Add would refuse, so the list has to treat it as 0
    // when it sums and draws: 0 + 2 = 2.
    const auto list =
        Engine::FromJson<WeightedList<int>>(R"({"items":[{"weight":-5,"item":1},{"weight":2,"item":2}]})");
    EXPECT_FLOAT_EQ(list.TotalWeight(), 2.0f);
    // Opened after the parse and the total, so the warning checked below has to come from the
    // draws.
    Engine::LogCapture log;
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(list.GetRandomItem(), 2);
    }
    EXPECT_TRUE(log.Contains("[WeightedList] Negative weight -5 at index 0 counts as 0."));
}

TEST(WeightedListTest, ItemWeightDefaultsToOne) {
    const auto item = Engine::FromJson<WeightedItem<int>>(R"({"item":4})");
    EXPECT_FLOAT_EQ(item.Weight(), 1.0f);
    EXPECT_EQ(item.Item(), 4);
}

// The first argument is the enabled flag, the second the override. With 2 as the override,
// Handle(9) gives 2 when enabled and hands 9 back when not.
TEST(ToggleTypeTest, HandleOverridesOnlyWhenEnabled) {
    EXPECT_FLOAT_EQ(FloatToggle(true, 2.0f).Handle(9.0f), 2.0f);
    EXPECT_FLOAT_EQ(FloatToggle(false, 2.0f).Handle(9.0f), 9.0f);
    EXPECT_TRUE(BoolToggle(true, true).Handle(false));
    EXPECT_EQ(StringToggle(true, "on").Handle("off"), "on");
}

TEST(ToggleTypeTest, ReadsTheFormerFieldName) {
    const auto old = Engine::FromJson<IntToggle>(R"({"enabled":true,"newValue":3})");
    EXPECT_TRUE(old.Enabled());
    EXPECT_EQ(old.Value(), 3);
    // The older key is accepted on reading only; writing uses "value", so data saved again moves
    // to the current name.
    EXPECT_EQ(Engine::ToJson(old), R"({"enabled":true,"value":3})");
    EXPECT_EQ(Engine::FromJson<IntToggle>(R"({"enabled":false,"value":4})").Value(), 4);
}

}  // namespace
}  // namespace Lumaris
