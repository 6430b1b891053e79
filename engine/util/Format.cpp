/*
 * Fills numbered placeholders in one pass from left to right, so braces inside an argument are
 * copied and never expanded.
 */
#include "engine/util/Format.h"

namespace Engine::Detail {

std::string FormatPositional(std::string_view pattern, const std::string* arguments, std::size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Checked before placeholders, so "{{0}}" gives "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        std::size_t index = 0;
        const char* first = pattern.data() + i + 1;
        // Without a closing brace the range is empty and parsing fails.
        const char* last = pattern.data() + (close == std::string_view::npos ? i + 1 : close);
        const auto parsed = std::from_chars(first, last, index);
        // The number must reach right up to the brace, so "{}" and "{0:x}" stay as written.
        if (close == std::string_view::npos || parsed.ec != std::errc() || parsed.ptr != last ||
            index >= count) {
            out += c;
            continue;
        }
        out += arguments[index];
        i = close;
    }
    return out;
}

}  // namespace Engine::Detail
