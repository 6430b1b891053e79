/*
 * Runs a table of byte strings through the UTF-8 decoder and the validity check. Both are needed:
 * decoding turns bad input into U+FFFD, which may also be encoded legitimately, so the decoded
 * text alone does not tell whether the input was well formed.
 */
#include "engine/util/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Decode moves index past what it consumed, so the loop has no increment of its own and ends only
// because each call advances.
std::u32string DecodeAll(std::string_view text) {
    std::u32string points;
    for (std::size_t index = 0; index < text.size();) {
        points.push_back(Utf8::Decode(text, index));
    }
    return points;
}

// In the malformed cases a rejected byte yields one U+FFFD and decoding resumes at the very next
// byte. A cut-off E2 82 therefore gives two replacements, and in E2 ( AC the bracket survives.
const struct {
    const char* name;
    std::string_view text;
    std::u32string points;
    bool wellFormed;
} kCases[] = {
    {"ascii", "Ab~", U"Ab~", true},
    {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600", true},
    {"the highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
    {"a lone continuation byte", "a\x80z", U"a\uFFFDz", false},
    {"cut off at the end", "\xE2\x82", U"\uFFFD\uFFFD", false},
    {"a bad continuation restarts at that byte", "\xE2(\xAC", U"\uFFFD(\uFFFD", false},
    {"overlong two bytes", "\xC0\xAF", U"\uFFFD\uFFFD", false},
    {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},
    {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
    {"a byte no sequence starts with", "\xFF", U"\uFFFD", false},
};

TEST(Utf8Test, DecodesAndJudgesEachCase) {
    for (const auto& c : kCases) {
        EXPECT_EQ(DecodeAll(c.text), c.points) << c.name;
        EXPECT_EQ(Utf8::IsWellFormed(c.text), c.wellFormed) << c.name;
    }
}

}  // namespace
}  // namespace Engine
