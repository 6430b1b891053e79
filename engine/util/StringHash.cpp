/*
 * Hashes text with two running values over alternating UTF-16 units and mixes them at the end.
 * Changing a constant, the order or the conversion changes every key already stored.
 */
#include "engine/util/StringHash.h"

#include <string>

#include "engine/util/Utf8.h"

namespace Engine {
namespace {

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t index = 0; index < utf8.size();) {
        const char32_t point = Utf8::Decode(utf8, index);
        if (point >= 0x10000) {
            // U+1F600 leaves offset 0xF600, which gives the pair 0xD83D, 0xDE00.
            const char32_t offset = point - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
    }
    return units;
}

}  // namespace

std::int32_t StringHash::Of(std::string_view utf8) {
    return Of(ToUtf16(utf8));
}

std::int32_t StringHash::Of(std::u16string_view utf16) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    // Units 0, 2, 4 feed h1 and units 1, 3, 5 feed h2; a zero unit ends the text in either place.
    for (std::size_t i = 0; i < utf16.size() && utf16[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ utf16[i];
        if (i + 1 >= utf16.size() || utf16[i + 1] == 0) {
            break;
        }
        h2 = (h2 * 33u) ^ utf16[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace Engine
