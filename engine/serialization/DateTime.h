#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time as the binary object-graph format stores it: 100-nanosecond ticks since
// 0001-01-01 00:00:00 in the low 62 bits and the kind in the top two.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    DateTime() = default;
    // Ticks outside [0, kMaxTicks] are clamped.
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // The device's current local date and time.
    static DateTime Now();
    // Null for ticks out of range. Kind bits 3 (a local time in a repeated daylight-saving hour) read as
    // local and are kept.
    static std::optional<DateTime> FromBinaryRaw(std::uint64_t raw);
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              DateTimeKind kind = DateTimeKind::Local);

    std::uint64_t ToBinaryRaw() const;
    std::int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const;
    // "2024-05-01T13:45:10.1234567", with a trailing "Z" for UTC.
    std::string ToIsoText() const;

    bool operator==(const DateTime& other) const = default;

private:
    std::int64_t ticks_ = 0;
    std::uint8_t kindBits_ = 0;
};

}  // namespace Engine
