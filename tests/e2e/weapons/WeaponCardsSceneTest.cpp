#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// Where the scene puts things on a 1280 x 720 screen.
constexpr int kCardSpacing = 155;
constexpr int kCardsTop = 90;
constexpr int kIconCentreY = 150;
constexpr int kIconHalf = 48;
constexpr int kColumnSpacing = 200;
constexpr int kPreviewRows[] = {450, 546};
constexpr int kPreviewHalf = 44;

int CardCentreX(int index) {
    return 640 + (2 * index - 7) * kCardSpacing / 2;
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Image& image, int x, int y) {
    const unsigned char* pixel = image.At(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The main colour of each weapon's rarity, in database order, from the shipped record.
std::vector<Rgb> RarityColours() {
    const nlohmann::json database =
        nlohmann::json::parse(std::ifstream(IRONPACT_SOURCE_ASSETS "/records/weapons/weapon_database.json"));
    std::vector<Rgb> colours;
    for (const auto& weapon : database["weapons"]) {
        for (const auto& rarity : database["raritySettings"]) {
            if (rarity["rarity"] == weapon["rarity"]) {
                const auto& main = rarity["mainColor"];
                colours.push_back({static_cast<int>(main["r"].get<float>() * 255.0f + 0.5f),
                                   static_cast<int>(main["g"].get<float>() * 255.0f + 0.5f),
                                   static_cast<int>(main["b"].get<float>() * 255.0f + 0.5f)});
            }
        }
    }
    return colours;
}

// Which pixels of a square around (cx, cy) stand out from the background colour.
std::vector<bool> Silhouette(const Image& image, int cx, int cy, int half, const Rgb& background) {
    std::vector<bool> mask;
    for (int y = cy - half; y < cy + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) {
            mask.push_back(Distance(PixelAt(image, x, y), background) > 60);
        }
    }
    return mask;
}

double Share(const std::vector<bool>& mask) {
    return static_cast<double>(std::count(mask.begin(), mask.end(), true)) / static_cast<double>(mask.size());
}

struct Icon {
    std::vector<bool> shape;
    std::vector<Rgb> pixels;
};

Icon IconAt(const Image& image, int cx, int cy, const Rgb& background) {
    Icon icon{Silhouette(image, cx, cy, kIconHalf, background), {}};
    for (int y = cy - kIconHalf; y < cy + kIconHalf; ++y) {
        for (int x = cx - kIconHalf; x < cx + kIconHalf; ++x) {
            icon.pixels.push_back(PixelAt(image, x, y));
        }
    }
    return icon;
}

// The share of the square where two icons differ: in shape, or in colour where both are drawn.
double Difference(const Icon& a, const Icon& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.shape.size(); ++i) {
        const bool bothDrawn = a.shape[i] && b.shape[i];
        differing +=
            a.shape[i] != b.shape[i] || (bothDrawn && Distance(a.pixels[i], b.pixels[i]) > 80) ? 1 : 0;
    }
    return static_cast<double>(differing) / static_cast<double>(a.shape.size());
}

// The real weapon and character databases laid out as cards and previews: every card shows its own icon
// on its own rarity colour with its card count, and every character its three stages and its silhouette.
TEST(WeaponCardsSceneTest, EveryWeaponCardAndCharacterStageIsOnScreen) {
    const std::string folder = MakeTempFolder("ironpact-weapon-cards");
    const ShotRun shot = RunWithScreenshot("WeaponCards", 30, folder);
    const RunResult& run = shot.run;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("[WeaponCards] weapons=8 characters=6 previews=18"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("[WeaponCards] card PISTOL COMMON LEVEL 1"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("[WeaponCards] card TESLA GUN SUPER LEGENDARY 7/20"), std::string::npos)
        << run.errors;

    const Image& image = shot.image;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    const std::vector<Rgb> colours = RarityColours();
    ASSERT_EQ(colours.size(), 8u);
    std::vector<Icon> icons;
    for (int card = 0; card < 8; ++card) {
        const Rgb back = PixelAt(image, CardCentreX(card) - 60, kCardsTop + 10);
        EXPECT_LT(Distance(back, colours[static_cast<std::size_t>(card)]), 12)
            << "card " << card << ": " << back.r << "," << back.g << "," << back.b;
        for (int other = 0; other < card; ++other) {
            EXPECT_GT(
                Distance(colours[static_cast<std::size_t>(card)], colours[static_cast<std::size_t>(other)]),
                90)
                << card << " and " << other;
        }
        icons.push_back(IconAt(image, CardCentreX(card), kIconCentreY, back));
        EXPECT_GT(Share(icons.back().shape), 0.12) << "card " << card << " shows its icon";
    }
    for (std::size_t a = 0; a < icons.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            EXPECT_GT(Difference(icons[a], icons[b]), 0.1) << "icons " << a << " and " << b << " look alike";
        }
    }

    const Rgb panel = PixelAt(image, 140 - 90, 440);
    for (int column = 0; column < 6; ++column) {
        const int cx = 640 + (2 * column - 5) * kColumnSpacing / 2;
        for (int row : kPreviewRows) {
            for (int side : {-1, 1}) {
                // A rendered figure standing in its square tile covers a few tenths of it at most.
                const double share = Share(Silhouette(image, cx + side * 48, row, kPreviewHalf, panel));
                EXPECT_GT(share, 0.05) << "character " << column << " preview at " << side << "," << row;
            }
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E
