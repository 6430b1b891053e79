#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/JsonReader.h"

namespace Lumaris {

// Rejections of designer data that reads but cannot be played, reported at the offending member.
class RecordCheck {
public:
    // Fails at `key` of the object, or at the object itself (naming the field) when the key was left out
    // and its default is what is wrong.
    [[noreturn]] static void FailAt(const Engine::JsonReader& object, std::string_view key,
                                    const std::string& problem) {
        if (const Engine::JsonValue* member = object.Find(key)) {
            object.Member(key, *member).Fail(problem);
        }
        object.Fail("\"" + std::string(key) + "\": " + problem);
    }
    // Fails at element `index` of the array member `key`.
    [[noreturn]] static void FailAtElement(const Engine::JsonReader& object, std::string_view key,
                                           std::size_t index, const std::string& problem) {
        const Engine::JsonValue* member = object.Find(key);
        if (!member) {
            FailAt(object, key, problem);
        }
        object.Member(key, *member).Element(index).Fail(problem);
    }
};

}  // namespace Lumaris
