#include "engine/util/StringHash.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::StringHash;

struct HashCase {
    std::string name;
    std::int32_t key;
};

// Keys are stored in save files, so every one of these is fixed forever.
const HashCase kCases[] = {
    {"", 371857150},
    {"abc", 1099313834},
    {"level", 1594891052},
    {"a", 372029373},             // odd length: the second lane never runs
    {"Experience", -1592477018},  // result wraps to negative
    {"currency:0", -1172237503},
    {"Gr\xC3\xB6\xC3\x9F"
     "e",
     714710585},                                            // two-byte UTF-8 sequences are one unit each
    {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", -1377712661},  // three CJK characters
    {"\xF0\x9F\x98\x80", 1126268081},                       // outside the BMP: a surrogate pair
    {std::string("ab\0cd", 5), 1093630535},                 // hashing stops at the first zero unit ...
    {std::string("a\0bc", 4), 372029373},                   // ... in either lane
    {std::string("\0abc", 4), 371857150},
};

TEST(StringHash, MatchesTheStoredKeys) {
    for (const HashCase& hashCase : kCases) {
        EXPECT_EQ(StringHash::Of(hashCase.name), hashCase.key)
            << "name of " << hashCase.name.size() << " bytes";
    }
}

TEST(StringHash, Utf16InputAgreesWithUtf8) {
    EXPECT_EQ(StringHash::Of(u"level"), 1594891052);
    EXPECT_EQ(StringHash::Of(u"\U0001F600"), StringHash::Of("\xF0\x9F\x98\x80"));
}

TEST(StringHash, MalformedUtf8CountsAsReplacementCharacter) {
    EXPECT_EQ(StringHash::Of("x\xFFy"), StringHash::Of(u"x\uFFFDy"));
    EXPECT_EQ(StringHash::Of("\xE6\x97"), StringHash::Of(u"\uFFFD\uFFFD"));  // cut-off sequence
}

}  // namespace
