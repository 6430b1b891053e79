/*
 * Checks the pictures in docs/screenshots against the README and against simple measures of their
 * content. One test decodes each file and reduces its pixels to a size, a colour count and a
 * brightness spread, then holds these to minimums. The other looks in the README for a link to
 * each picture. Both walk the same list of names, so a picture added there is covered by both.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Goes up two levels from the test data folder, so /a/tests/data gives /a. A trailing slash in the
// macro would use up one of the two steps.
const std::filesystem::path kRoot = std::filesystem::path(IRONPACT_TEST_DATA).parent_path().parent_path();

// The pictures `make screenshots` writes, each shown by the README.
constexpr const char* kPictures[] = {
    "main_menu.png",      "fight.png", "complete.png",  "weapon_page.png",
    "character_page.png", "boss.png",  "game_over.png",
};

// A picture that can't be decoded keeps a zero colour count and spread, and so fails the minimums
// without a separate error flag.
struct Picture {
    int width = 0;
    int height = 0;
    std::size_t colours = 0;  // distinct colours, each channel cut to 32 steps
    double brightnessSpread = 0.0;
};

Picture Read(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, so the loop can step three bytes per
    // pixel; `channels` receives the file's own count and isn't used.
    unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) {
        return picture;
    }
    const std::size_t count =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::set<int> colours;
    double sum = 0.0;
    double squares = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 3;
        // Keeps the top five bits of each channel and packs them into one 15-bit key: (255, 128,
        // 0) becomes 31, 16, 0 and so 32256. Slight shading within a step of 8 doesn't count as
        // another colour.
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        const double brightness = (p[0] + p[1] + p[2]) / 3.0;
        sum += brightness;
        squares += brightness * brightness;
    }
    stbi_image_free(pixels);
    const double mean = sum / static_cast<double>(count);
    picture.colours = colours.size();
    // Standard deviation as the root of the mean square less the squared mean. Half black and half
    // white gives 32512.5 - 16256.25, so a spread of 127.5. For a single fill, rounding can leave
    // a tiny negative number, which max lifts to 0 before the root would turn it into NaN.
    picture.brightnessSpread = std::sqrt(std::max(0.0, squares / static_cast<double>(count) - mean * mean));
    return picture;
}

// A file that can't be opened gives an empty text, so each link check then fails by name.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each committed picture is there, is a whole PNG of a window's size and shows something: many colours and
// light and dark parts, not a single fill or a black frame.
TEST(ScreenshotsTest, EachPictureExistsAndIsNotBlank) {
    for (const char* name : kPictures) {
        const std::filesystem::path path = kRoot / "docs" / "screenshots" / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path << ": run `make screenshots`";
        const Picture picture = Read(path);
        EXPECT_GE(picture.width, 640) << name;
        EXPECT_GE(picture.height, 360) << name;
        EXPECT_GE(picture.colours, 40u) << name;
        EXPECT_GT(picture.brightnessSpread, 12.0) << name;
    }
}

TEST(ScreenshotsTest, TheReadmeShowsEachPicture) {
    const std::string readme = ReadText(kRoot / "README.md");
    for (const char* name : kPictures) {
        // Matches the target part of a Markdown link, such as "](docs/screenshots/boss.png)"; a
        // mere mention of the file name isn't enough.
        EXPECT_NE(readme.find(std::string("](docs/screenshots/") + name + ")"), std::string::npos) << name;
    }
}

}  // namespace
