/*
 * Pins the short number texts and the suffix table behind them, from zero to both int limits.
 */
#include <gtest/gtest.h>

#include <climits>

#include "progression/currency/CurrencyHelper.h"

namespace Lumaris {
namespace {

TEST(CurrencyHelperTest, FormatGivesShortTexts) {
    // Three significant digits are kept, so 9999 rounds up to 10K and 99999 to 100K, but 999999
    // stays 999K instead of turning into 1M. Negative amounts are written out in full.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {57, "57"},
        {999, "999"},
        {1000, "1K"},
        {1050, "1.05K"},
        {1234, "1.23K"},
        {1500, "1.5K"},
        {9999, "10K"},
        {12000, "12K"},
        {12345, "12.3K"},
        {99999, "100K"},
        {123456, "123K"},
        {999999, "999K"},
        {2500000, "2.5M"},
        {INT_MAX, "2.15B"},
        {-1500, "-1500"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(CurrencyHelper::Format(value), expected) << value;
    }
}

// The index counts steps of a thousand: 0 has no suffix and 3 is B.
TEST(CurrencyHelperTest, DigitsOutsideTheTableAreEmpty) {
    EXPECT_EQ(CurrencyHelper::GetDigits(0), "");
    EXPECT_EQ(CurrencyHelper::GetDigits(3), "B");
    EXPECT_EQ(CurrencyHelper::GetDigits(5), "Qa");
    EXPECT_EQ(CurrencyHelper::GetDigits(6), "");
    EXPECT_EQ(CurrencyHelper::GetDigits(-1), "");
}

}  // namespace
}  // namespace Lumaris
