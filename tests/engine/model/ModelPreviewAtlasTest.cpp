/*
 * Builds the preview atlas without a display and checks how its sprites are laid out and
 * registered. The sprite registry is shared static state: the test clears it, loads two vector
 * sprites, builds the previews, then looks sprites up by name to see which texture they now point
 * to.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/model/ModelPreviewAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace Engine;

// Headless: nothing is drawn, yet every sprite and silhouette exists in one transparent atlas, in cells of
// their own, and a render replaces a vector sprite of its name while other sprites stay.
TEST(ModelPreviewAtlasTest, HeadlessEverySpriteAndSilhouetteGetsItsOwnCellOfOneAtlas) {
    // Sprites left by an earlier test in the same process could otherwise answer the lookups
    // below.
    SpriteAtlas::Clear();
    const nlohmann::json vector = nlohmann::json::parse(R"([
        {"name": "Hero", "width": 8, "height": 8, "shapes": []},
        {"name": "Badge", "width": 8, "height": 8, "shapes": []}])");
    ASSERT_EQ(SpriteAtlas::LoadDefinitions(vector, "test.json"), 2);
    // Kept so that "Badge", which no preview names, can be shown to stay on its own texture.
    const std::shared_ptr<Texture2D> vectorAtlas = SpriteAtlas::Find("Badge")->texture();

    // The last field names a silhouette and is empty when there is none. Five previews and two
    // silhouettes make seven cells, and a model that does not exist still gets its cell.
    const std::vector<ModelPreview> previews = {
        {"Hero", "characters/hero", "Idle", 0.0f, "Hero_Locked"},
        {"Hero_2", "characters/hero2", "Idle", 0.0f, ""},
        {"Gun", "guns/gun", "", 90.0f, ""},
        {"Villain", "characters/villain", "Idle", 0.0f, "Villain_Locked"},
        {"Missing", "no/such/model", "", 0.0f, ""},
    };
    const std::shared_ptr<Texture2D> atlas = ModelPreviewAtlas::Build(previews);
    ASSERT_NE(atlas, nullptr);

    std::vector<Rect> cells;
    for (const char* name :
         {"Hero", "Hero_2", "Gun", "Villain", "Missing", "Hero_Locked", "Villain_Locked"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Sprite> sprite = SpriteAtlas::Find(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture(), atlas);
        const Rect cell = sprite->rect();
        EXPECT_EQ(cell.width, static_cast<float>(ModelPreviewAtlas::kCellSize));
        EXPECT_EQ(cell.height, static_cast<float>(ModelPreviewAtlas::kCellSize));
        EXPECT_LE(cell.xMax(), static_cast<float>(atlas->width()));
        EXPECT_LE(cell.yMax(), static_cast<float>(atlas->height()));
        for (const Rect& other : cells) {
            // Each cell is compared with those before it, so the seven cells give 21 pairs and no
            // pair is missed.
            EXPECT_FALSE(cell.Overlaps(other)) << "at " << cell.x << "," << cell.y;
        }
        cells.push_back(cell);
    }
    EXPECT_EQ(SpriteAtlas::Find("Badge")->texture(), vectorAtlas);
    for (const Color32& pixel : atlas->pixels()) {
        ASSERT_EQ(pixel.a, 0) << "nothing is drawn headless";
    }
}

}  // namespace
