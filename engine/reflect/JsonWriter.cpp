/*
 * Appends JSON tokens straight to one string, with no tree in between. firstInScope_ holds one
 * flag per open object or array, and afterKey_ marks that a key awaits its value; from these
 * BeforeValue decides where commas go. Nesting is not checked: the caller must pair each Begin
 * with its End and write a Key before each value in an object.
 */
#include "engine/reflect/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/util/Utf8.h"

namespace Engine {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

void AppendEscaped(std::string& out, char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

}  // namespace

void JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    firstInScope_.push_back(true);
}

void JsonWriter::EndObject() {
    firstInScope_.pop_back();
    text_ += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    firstInScope_.push_back(true);
}

void JsonWriter::EndArray() {
    firstInScope_.pop_back();
    text_ += ']';
}

// The key takes the comma, if one is due, and afterKey_ then stops its value from adding another.
void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(key);
    text_ += ':';
    afterKey_ = true;
}

void JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::Float(float value) {
    Real(value);
}

void JsonWriter::Double(double value) {
    Real(value);
}

// Kept generic so that a float is formatted as a float: 0.1f gives 0.1, where widening to double
// would give 0.10000000149011612.
template <typename F>
void JsonWriter::Real(F value) {
    // String calls BeforeValue itself, so both non-finite cases must return before the call below;
    // a second call would put a comma between key and value.
    if (std::isnan(value)) {
        String("NaN");
        return;
    }
    if (std::isinf(value)) {
        String(value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    BeforeValue();
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

// Runs before every key and value. For {"a":1,"b":2}: "a" finds the flag true and clears it, 1
// only resets afterKey_, "b" finds the flag false and writes the comma. At the top level there is
// no scope, so nothing is separated.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (firstInScope_.empty()) {
        return;
    }
    if (!firstInScope_.back()) {
        text_ += ',';
    }
    firstInScope_.back() = false;
}

void JsonWriter::AppendQuoted(std::string_view value) {
    text_ += '"';
    for (std::size_t index = 0; index < value.size();) {
        const char c = value[index];
        const std::size_t length = Utf8::SequenceLength(value, index);
        if (length == 0) {
            // Only one byte is skipped, so decoding resumes at the very next byte and valid text
            // after a bad one is kept.
            text_ += kReplacementCharacter;
            ++index;
        } else if (length > 1) {
            text_.append(value.substr(index, length));
            index += length;
        } else {
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
                AppendEscaped(text_, c);
            } else {
                text_ += c;
            }
            ++index;
        }
    }
    text_ += '"';
}

}  // namespace Engine
