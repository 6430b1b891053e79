/*
 * Validates and decodes UTF-8. SequenceLength holds all the rules, and the other two methods step
 * through the text by its answer. The index must be inside the text, since the lead byte is read
 * before any length check.
 */
#include "engine/util/Utf8.h"

namespace Engine {

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t index) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(index);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and code points above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong forms, so
    // none of them can lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test stands first so that a sequence cut off at the end is refused before its
    // second byte is read.
    if (index + length > text.size() || byte(index + 1) < low || byte(index + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(index + i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

char32_t Utf8::Decode(std::string_view text, std::size_t& index) {
    const std::size_t length = SequenceLength(text, index);
    if (length == 0) {
        // Moving on by one byte keeps callers' loops from standing still on bad input.
        ++index;
        return REPLACEMENT;
    }
    const auto lead = static_cast<unsigned char>(text[index]);
    if (length == 1) {
        ++index;
        return lead;
    }
    // The shift keeps only the lead byte's payload bits. For E2 82 AC the mask is 0x0F, and the
    // value grows from 0x2 to 0x82 to 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[index + i]) & 0x3F);
    }
    index += length;
    return point;
}

bool Utf8::IsWellFormed(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t length = SequenceLength(text, index);
        if (length == 0) {
            return false;
        }
        index += length;
    }
    return true;
}

}  // namespace Engine
