/*
 * Converts between calendar dates, 100-nanosecond ticks and the packed 64-bit form. The calendar
 * work is done by two inverse helpers that count days from 0001-01-01, with years taken to start
 * in March. FromCivil and Now go from date to ticks, and ToIsoText goes back.
 */
#include "engine/serialization/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {

constexpr std::int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February belong to the previous year here, which puts the leap day at the very
    // end of a year.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = year / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 306;  // day 0 of this count is 0000-03-01
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil for days from 0 up. Day 0 becomes 306, which is year 0, month index 10,
// day 1, and so 0001-01-01.
Civil CivilFromDays(std::int64_t days) {
    days += 306;
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 still gives year 399, where 146000 would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), kindBits_(static_cast<std::uint8_t>(kind)) {}

DateTime DateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100;
    DateTime result = FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min, local.tm_sec);
    // The broken-down time has whole seconds only, so the fraction is added here in ticks. It is
    // held at zero or more because to_time_t may round up.
    result.ticks_ =
        std::clamp<std::int64_t>(result.ticks_ + std::max<std::int64_t>(fraction, 0), 0, kMaxTicks);
    return result;
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const std::int64_t seconds = std::int64_t{hour} * 3600 + minute * 60 + second;
    // The time parts are not range-checked but simply added, so hour 24 lands on the next day.
    // 0001-01-02 00:00:01 gives 864,010,000,000 ticks.
    return DateTime(DaysFromCivil(year, month, day) * kTicksPerDay + seconds * kTicksPerSecond, kind);
}

std::optional<DateTime> DateTime::FromBinaryRaw(std::uint64_t raw) {
    const auto ticks = static_cast<std::int64_t>(raw & kTicksMask);
    if (ticks > kMaxTicks) {
        return std::nullopt;
    }
    DateTime result;
    result.ticks_ = ticks;
    // The raw bits are stored, not kind(), so the value 3 survives a round trip through
    // ToBinaryRaw.
    result.kindBits_ = static_cast<std::uint8_t>(raw >> 62);
    return result;
}

std::uint64_t DateTime::ToBinaryRaw() const {
    // kMaxTicks is below 2^62, so the ticks never reach the kind bits.
    return static_cast<std::uint64_t>(ticks_) | (static_cast<std::uint64_t>(kindBits_) << 62);
}

DateTimeKind DateTime::kind() const {
    return kindBits_ == 3 ? DateTimeKind::Local : static_cast<DateTimeKind>(kindBits_);
}

std::string DateTime::ToIsoText() const {
    const Civil date = CivilFromDays(ticks_ / kTicksPerDay);
    const std::int64_t ofDay = ticks_ % kTicksPerDay;
    // Seconds of the day, at most 86399. For 49510 the divisions below give 13:45:10.
    const auto seconds = static_cast<int>(ofDay / kTicksPerSecond);
    const auto fraction = static_cast<long long>(ofDay % kTicksPerSecond);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", date.year, date.month,
                  date.day, seconds / 3600, seconds / 60 % 60, seconds % 60, fraction,
                  kind() == DateTimeKind::Utc ? "Z" : "");
    return text;
}

}  // namespace Engine
