#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonReadContext.h"

namespace Engine {

using JsonValue = nlohmann::ordered_json;

// One value of a parsed JSON tree together with where it sits (its JSON path), so every reader can report
// a problem as "source: /levels/2/rooms/0: expected an object, got an array". Children live on the stack
// of the read that visits them.
class JsonReader {
public:
    JsonReader(const JsonValue& value, JsonReadContext& context);
    // A value kept apart from its file (a template's component values): `basePath` is where it sat.
    JsonReader(const JsonValue& value, JsonReadContext& context, std::string basePath);

    // Parses text; a syntax error (or, for strict contexts, a key repeated in one object) is a JsonError.
    static JsonValue Parse(std::string_view text, const JsonReadContext& context);

    const JsonValue& value() const { return *value_; }
    JsonReadContext& context() const { return *context_; }
    bool strict() const { return context_->strict(); }

    // Null when absent.
    const JsonValue* Find(std::string_view key) const;
    JsonReader Member(std::string_view key, const JsonValue& value) const;
    JsonReader Element(std::size_t index) const;

    // The JSON pointer of this value ("/levels/2/rooms/0"; "/" for the root).
    std::string Path() const;
    [[noreturn]] void Fail(const std::string& problem) const;
    // Fails with "expected <what>, got <kind of this value>".
    [[noreturn]] void FailExpected(std::string_view what) const;

    void ExpectObject() const;
    void ExpectArray() const;
    // In strict reads, fails at the first member whose key is neither a field name nor reserved.
    template <typename Known>
    void RejectUnknownMembers(Known&& isKnown, std::initializer_list<std::string_view> reserved = {}) const {
        if (!strict()) {
            return;
        }
        for (const auto& [key, member] : value_->items()) {
            if (!IsReserved(key, reserved) && !isKnown(key)) {
                Member(key, member).Fail("unknown field");
            }
        }
    }

    // "an integer", "a string", "null": the kind of a JSON value, for messages.
    static std::string KindOf(const JsonValue& value);

private:
    JsonReader(const JsonValue& value, const JsonReader& parent, std::string_view key, std::size_t index,
               bool isElement);
    static bool IsReserved(std::string_view key, std::initializer_list<std::string_view> reserved);

    const JsonValue* value_;
    JsonReadContext* context_;
    const JsonReader* parent_ = nullptr;
    std::string basePath_;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isElement_ = false;
};

}  // namespace Engine
