#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// The one UTF-8 decoder of the tree. Well-formed means the strict form: no overlong sequences, no
// surrogates, nothing above U+10FFFF.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Length of the well-formed sequence starting at text[index], or 0 when the bytes there are not one.
    static std::size_t SequenceLength(std::string_view text, std::size_t index);
    // The code point at `index`, moving `index` past it; a byte that starts no well-formed sequence reads
    // as U+FFFD and is skipped alone, so the next byte is read afresh.
    static char32_t Decode(std::string_view text, std::size_t& index);
    static bool IsWellFormed(std::string_view text);
};

}  // namespace Engine
