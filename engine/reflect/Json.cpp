/*
 * Reads scalars out of a parsed JSON tree into C++ values and writes a whole tree back through a
 * JsonWriter. ReadJson picks a reader by the target type; integers arrive at ReadSigned or
 * ReadUnsigned as 64-bit values with the limits of the real type. A value of the wrong kind or out
 * of range ends in the reader's Fail or FailExpected, and the code after those calls counts on
 * them not returning. The strict flag decides whether null strings and whole numbers such as 3.0
 * for integers are let through.
 */
#include "engine/reflect/Json.h"

#include <cmath>
#include <utility>

namespace Engine::Detail {

namespace {

// JSON has no number literal for these values, so they travel as strings. The match is exact:
// "nan" returns false, leaves out untouched and becomes an error in ReadDouble.
bool ReadNonFiniteName(const JsonValue& value, double& out) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
    } else if (text == "Infinity") {
        out = std::numeric_limits<double>::infinity();
    } else if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

std::string RangeText(const std::string& min, const std::string& max) {
    return "an integer from " + min + " to " + max;
}

// A float-typed JSON number that holds a whole value; lenient texts accept it for integer fields.
bool WholeNumber(const JsonReader& reader, double& out) {
    if (reader.strict() || !reader.value().is_number_float()) {
        return false;
    }
    out = reader.value().get<double>();
    // isfinite is needed because trunc of infinity equals infinity and would pass as whole. 2.5
    // fails, as trunc gives 2.
    return std::isfinite(out) && std::trunc(out) == out;
}

}  // namespace

void WriteTree(JsonWriter& writer, const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::object:
            writer.BeginObject();
            for (const auto& [key, member] : value.items()) {
                writer.Key(key);
                WriteTree(writer, member);
            }
            writer.EndObject();
            return;
        case JsonValue::value_t::array:
            writer.BeginArray();
            for (const auto& element : value) {
                WriteTree(writer, element);
            }
            writer.EndArray();
            return;
        case JsonValue::value_t::string:
            writer.String(value.get_ref<const std::string&>());
            return;
        case JsonValue::value_t::boolean:
            writer.Bool(value.get<bool>());
            return;
        case JsonValue::value_t::number_integer:
            writer.Int(value.get<std::int64_t>());
            return;
        // Unsigned numbers have their own branch so that values above the int64 maximum, such as
        // 18446744073709551615, keep their digits.
        case JsonValue::value_t::number_unsigned:
            writer.UInt(value.get<std::uint64_t>());
            return;
        case JsonValue::value_t::number_float:
            writer.Double(value.get<double>());
            return;
        default:
            writer.Null();
            return;
    }
}

void ReadDouble(const JsonReader& reader, double& out) {
    const JsonValue& value = reader.value();
    if (value.is_number()) {
        out = value.get<double>();
    } else if (!ReadNonFiniteName(value, out)) {
        reader.FailExpected("a number");
    }
}

void ReadFloat(const JsonReader& reader, float& out) {
    double number = 0.0;
    ReadDouble(reader, number);
    // Past the midpoint between the largest float and 2^128 the conversion would give infinity.
    constexpr double kFirstOverflow = 0x1.ffffffp127;
    // The test is >= because the midpoint itself is a tie that rounds to even, up to 2^128. So
    // 3.5e38 is refused, while infinity and NaN read by name skip the check and convert unchanged.
    if (std::isfinite(number) && std::fabs(number) >= kFirstOverflow) {
        reader.Fail("number " + reader.value().dump() + " is too large for a float");
    }
    out = static_cast<float>(number);
}

void ReadBool(const JsonReader& reader, bool& out) {
    if (!reader.value().is_boolean()) {
        reader.FailExpected("true or false");
    }
    out = reader.value().get<bool>();
}

void ReadString(const JsonReader& reader, std::string& out) {
    const JsonValue& value = reader.value();
    if (value.is_string()) {
        out = value.get_ref<const std::string&>();
    } else if (value.is_null() && !reader.strict()) {
        out.clear();
    } else {
        reader.FailExpected("a string");
    }
}

void ReadSigned(const JsonReader& reader, std::int64_t& out, std::int64_t min, std::int64_t max) {
    const JsonValue& value = reader.value();
    bool inRange = false;
    double whole = 0.0;
    // The library counts unsigned values as integers too, so this test must come before
    // is_number_integer. min is not compared, since ReadInteger passes a type's lowest value,
    // which is at most 0.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        inRange = std::cmp_less_equal(number, max);
        out = static_cast<std::int64_t>(number);
    } else if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        inRange = out >= min && out <= max;
    } else if (WholeNumber(reader, whole)) {
        // For int64 the cast of max rounds up to 2^63 and adding 1.0 leaves it there, so the
        // strict < still keeps out 2^63, whose cast back would overflow. For int8 the bound is
        // 128: 127.0 passes, 128.0 fails.
        inRange = whole >= static_cast<double>(min) && whole < static_cast<double>(max) + 1.0;
        out = inRange ? static_cast<std::int64_t>(whole) : 0;
    } else {
        reader.FailExpected("an integer");
    }
    if (!inRange) {
        reader.Fail("expected " + RangeText(std::to_string(min), std::to_string(max)) + ", got " +
                    value.dump());
    }
}

void ReadUnsigned(const JsonReader& reader, std::uint64_t& out, std::uint64_t max) {
    const JsonValue& value = reader.value();
    bool inRange = false;
    double whole = 0.0;
    if (value.is_number_unsigned()) {
        out = value.get<std::uint64_t>();
        inRange = out <= max;
    } else if (value.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so a signed one here is negative,
        // such as -1, and gets the range message rather than the one for a wrong type.
        inRange = false;
    } else if (WholeNumber(reader, whole)) {
        inRange = whole >= 0.0 && whole < static_cast<double>(max) + 1.0;
        out = inRange ? static_cast<std::uint64_t>(whole) : 0;
    } else {
        reader.FailExpected("an integer");
    }
    if (!inRange) {
        reader.Fail("expected " + RangeText("0", std::to_string(max)) + ", got " + value.dump());
    }
}

}  // namespace Engine::Detail
