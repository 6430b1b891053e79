#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Builds compact JSON text (no blanks or line breaks). Floats are written in their shortest form that
// reads back to the same value; non-finite floats, which JSON cannot hold, as "NaN", "Infinity" and
// "-Infinity" strings (the reader accepts those). Invalid UTF-8 in strings is replaced by U+FFFD so the
// text always parses again.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    const std::string& text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    void BeforeValue();
    void AppendQuoted(std::string_view value);
    template <typename F>
    void Real(F value);

    std::string text_;
    std::vector<bool> firstInScope_;
    bool afterKey_ = false;
};

}  // namespace Engine
