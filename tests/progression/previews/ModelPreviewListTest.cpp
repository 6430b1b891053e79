#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TempFolder.h"
#include "progression/previews/GameSprites.h"
#include "progression/previews/ModelPreviewList.h"

namespace {

using Lumaris::Ironpact::ModelPreviewList;

// Two characters (the second's second stage names a template that does not exist) and three weapons (the
// third's upgrade type has no upgrade record), with the templates they name in two layouts: the model on
// the template's root, and on a child.
class ModelPreviewListTest : public testing::Test {
protected:
    ModelPreviewListTest() {
        Write("records/characters/db.json",
              R"({"id": "characters", "type": "CharactersDatabase", "characters": [
            {"lockedSprite": "A_Locked", "stages": [
                {"previewSprite": "A_1", "prefab": "graphics_a1"}, {"previewSprite": "A_2", "prefab": "graphics_a2"}]},
            {"lockedSprite": "B_Locked", "stages": [
                {"previewSprite": "B_1", "prefab": "graphics_b1"}, {"previewSprite": "B_2", "prefab": "missing"}]}]})");
        Write("records/weapons/db.json", R"({"id": "weapons", "type": "WeaponDatabase", "weapons": [
            {"icon": "Gun_P", "upgradeType": 4}, {"icon": "Gun_T", "upgradeType": 2}, {"icon": "Gun_X", "upgradeType": 6}]})");
        Write("records/upgrades/all.json", R"([
            {"id": "up_p", "type": "PistolUpgrade", "upgradeType": 4,
             "upgrades": [{"weaponPrefab": "gun_p"}, {"weaponPrefab": "gun_t"}]},
            {"id": "up_t", "type": "TeslaUpgrade", "upgradeType": 2, "upgrades": [{"weaponPrefab": "gun_t"}]},
            {"id": "list", "type": "UpgradesDatabase", "upgradeType": 6, "upgrades": ["up_p"]}])");
        Write("templates/graphics.json", R"([
            {"id": "graphics_a1", "type": "ObjectTemplate", "model": "characters/a1"},
            {"id": "graphics_a2", "type": "ObjectTemplate", "model": "characters/a2"},
            {"id": "graphics_b1", "type": "ObjectTemplate", "model": "characters/b1"}])");
        Write("templates/guns.json", R"([
            {"id": "gun_p", "type": "ObjectTemplate", "children": [{"name": "Muzzle"}, {"name": "Graphics", "model": "guns/P"}]},
            {"id": "gun_t", "type": "ObjectTemplate", "children": [{"name": "Graphics", "model": "guns/T"}]}])");
    }

    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder_.Path() / name).parent_path());
        std::ofstream(folder_.Path() / name) << text;
    }

    Engine::TempFolder folder_;
};

TEST_F(ModelPreviewListTest, StagesShowTheirTemplatesModelAndWeaponsTheGunOfTheirUpgradesFirstStage) {
    Engine::LogCapture log;
    const std::vector<Engine::ModelPreview> previews = ModelPreviewList::FromRecords(folder_.Path());

    struct Expected {
        const char* model;
        const char* pose;
        float yaw;
        const char* silhouette;
    };
    const std::map<std::string, Expected> expected = {
        {"A_1", {"characters/a1", "Idle", 0.0f, "A_Locked"}},
        {"A_2", {"characters/a2", "Idle", 0.0f, ""}},
        {"B_1", {"characters/b1", "Idle", 0.0f, "B_Locked"}},
        {"Gun_P", {"guns/P", "", 90.0f, ""}},
        {"Gun_T", {"guns/T", "", 90.0f, ""}},
    };
    ASSERT_EQ(previews.size(), expected.size());
    for (const Engine::ModelPreview& preview : previews) {
        SCOPED_TRACE(preview.spriteName);
        ASSERT_TRUE(expected.contains(preview.spriteName));
        const Expected& row = expected.at(preview.spriteName);
        EXPECT_EQ(preview.modelName, row.model);
        EXPECT_EQ(preview.poseClip, row.pose);
        EXPECT_EQ(preview.yaw, row.yaw);
        EXPECT_EQ(preview.silhouetteName, row.silhouette);
    }
    EXPECT_TRUE(log.Contains("The preview B_2 has no model to draw")) << "a template that does not exist";
    EXPECT_TRUE(log.Contains("The preview Gun_X has no model to draw")) << "no upgrade with stages";
}

// Headless, the start-up step still registers every name the shipped character and weapon records use,
// all in one atlas apart from the vector sprites, with a white silhouette per character.
TEST(GameSpritesTest, EveryShippedPreviewNameIsRegisteredInOneAtlas) {
    Engine::SpriteAtlas::Clear();
    Lumaris::Ironpact::GameSprites::Load();
    const std::vector<Engine::ModelPreview> previews = ModelPreviewList::FromRecords(IRONPACT_SOURCE_ASSETS);
    ASSERT_EQ(previews.size(), 6u * 3u + 8u);

    const std::shared_ptr<Engine::Sprite> first = Engine::SpriteAtlas::Find(previews.front().spriteName);
    ASSERT_NE(first, nullptr);
    const Engine::Texture2D* atlas = first->texture().get();
    EXPECT_EQ(atlas->name(), "Model Previews");
    int silhouettes = 0;
    for (const Engine::ModelPreview& preview : previews) {
        for (const std::string& name : {preview.spriteName, preview.silhouetteName}) {
            if (name.empty()) {
                continue;
            }
            SCOPED_TRACE(name);
            const std::shared_ptr<Engine::Sprite> sprite = Engine::SpriteAtlas::Find(name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->texture().get(), atlas);
            EXPECT_EQ(sprite->rect().width, 256.0f);
        }
        silhouettes += preview.silhouetteName.empty() ? 0 : 1;
    }
    EXPECT_EQ(silhouettes, 6);
    EXPECT_NE(Engine::SpriteAtlas::Find("Weapon_MyPistol_Stage3"), nullptr) << "the vector stage badges stay";
    EXPECT_NE(Engine::SpriteAtlas::Find("Weapon_MyPistol_Stage3")->texture().get(), atlas);
}

}  // namespace
