#include "engine/util/StringHash.h"

#include <string>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the UTF-8 sequence starting with `lead`, or 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Decodes one code point at `index`, advancing it; malformed input yields U+FFFD and skips one byte.
char32_t DecodeOne(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || index + length > text.size()) {
        ++index;
        return kReplacement;
    }
    if (length == 1) {
        ++index;
        return lead;
    }
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[index + i]);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool invalid = point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF);
    if (overlong || invalid) {
        ++index;
        return kReplacement;
    }
    index += length;
    return point;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t index = 0; index < utf8.size();) {
        const char32_t point = DecodeOne(utf8, index);
        if (point >= 0x10000) {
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
