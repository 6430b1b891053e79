/*
 * Pins down how a DateTime turns civil dates into 100-nanosecond ticks, packs them with a kind
 * into 64 raw bits, and reads and prints them back.
 */
#include "engine/serialization/DateTime.h"

#include <gtest/gtest.h>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

TEST(DateTime, CivilDatesGiveTheStoredTicks) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1, 0, 0, 0).ticks(), 0);
    EXPECT_EQ(DateTime::FromCivil(2024, 1, 1, 0, 0, 0).ticks(), 638396640000000000);
    // 2024 is a leap year, so 29 February must come through unchanged; without a kind the text has
    // no suffix, while UTC adds a Z.
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 29, 23, 59, 59).ToIsoText(), "2024-02-29T23:59:59.0000000");
    EXPECT_EQ(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).ToIsoText(), "9999-12-31T23:59:59.9999999Z");
}

TEST(DateTime, KindLivesInTheTopTwoBits) {
    const DateTime local(638396640000000000, DateTimeKind::Local);
    EXPECT_EQ(local.ToBinaryRaw(), 0x8000000000000000u | 638396640000000000u);
    EXPECT_EQ(DateTime::FromBinaryRaw(local.ToBinaryRaw()), local);
    // The repeated hour of a daylight-saving change is still a local time, and keeps its bits.
    const auto ambiguous = DateTime::FromBinaryRaw(0xC000000000000000u | 5u);
    ASSERT_TRUE(ambiguous.has_value());
    EXPECT_EQ(ambiguous->kind(), DateTimeKind::Local);
    EXPECT_EQ(ambiguous->ToBinaryRaw(), 0xC000000000000000u | 5u);
    // kMaxTicks + 1 still fits in the low 62 bits, so the kind bits stay 00 and it is the tick
    // range that makes this value unreadable.
    EXPECT_FALSE(DateTime::FromBinaryRaw(static_cast<std::uint64_t>(DateTime::kMaxTicks) + 1).has_value());
}

TEST(DateTime, NowIsALocalTimeOfThisCentury) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.kind(), DateTimeKind::Local);
    EXPECT_GT(now.ticks(), DateTime::FromCivil(2020, 1, 1, 0, 0, 0).ticks());
    EXPECT_LT(now.ticks(), DateTime::FromCivil(2100, 1, 1, 0, 0, 0).ticks());
}

}  // namespace
