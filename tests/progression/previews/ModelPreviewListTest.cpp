/*
 * Checks how preview descriptions are derived from records, and that the sprites named by the
 * shipped records share one texture. The first test writes small records and templates to a
 * temporary folder and compares the output of ModelPreviewList::FromRecords with a table; sprites
 * without a model must be absent from the list and named in the log. The second test needs no
 * fixture: it refills the static sprite atlas through GameSprites::Load, loads the shipped records
 * and follows their sprites back to the texture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TempFolder.h"
#include "gameplay/characters/CharactersDatabase.h"
#include "gameplay/weapons/WeaponDatabase.h"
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
        // The first pistol stage names gun_p and the second gun_t, so a result of guns/P for Gun_P
        // shows that the first stage was taken. Gun_X asks for type 6, and the one record carrying
        // that number is a list of ids with no weaponPrefab to follow.
        Write("records/upgrades/all.json", R"([
            {"id": "up_p", "type": "PistolUpgrade", "upgradeType": 4,
             "upgrades": [{"weaponPrefab": "gun_p"}, {"weaponPrefab": "gun_t"}]},
            {"id": "up_t", "type": "TeslaUpgrade", "upgradeType": 2, "upgrades": [{"weaponPrefab": "gun_t"}]},
            {"id": "list", "type": "UpgradesDatabase", "upgradeType": 6, "upgrades": ["up_p"]}])");
        // Here the model sits on the template itself, with no children to search.
        Write("templates/graphics.json", R"([
            {"id": "graphics_a1", "type": "ObjectTemplate", "model": "characters/a1"},
            {"id": "graphics_a2", "type": "ObjectTemplate", "model": "characters/a2"},
            {"id": "graphics_b1", "type": "ObjectTemplate", "model": "characters/b1"}])");
        // The Muzzle child comes before the one with the model, so taking the first child blindly
        // would find nothing for gun_p.
        Write("templates/guns.json", R"([
            {"id": "gun_p", "type": "ObjectTemplate", "children": [{"name": "Muzzle"}, {"name": "Graphics", "model": "guns/P"}]},
            {"id": "gun_t", "type": "ObjectTemplate", "children": [{"name": "Graphics", "model": "guns/T"}]}])");
    }

    // The name is a path relative to the temporary folder. Its parent folders are made first,
    // since opening a file does not create them; a file already there is overwritten.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder_.Path() / name).parent_path());
        std::ofstream(folder_.Path() / name) << text;
    }

    Engine::TempFolder folder_;
};

TEST_F(ModelPreviewListTest, StagesShowTheirTemplatesModelAndWeaponsTheGunOfTheirUpgradesFirstStage) {
    // Starts capturing before the list is built, so the messages checked at the end are caught.
    Engine::LogCapture log;
    const std::vector<Engine::ModelPreview> previews = ModelPreviewList::FromRecords(folder_.Path());

    struct Expected {
        const char* model;
        const char* pose;
        float yaw;
        const char* silhouette;
    };
    // Four stages and three weapons are named; B_2 and Gun_X drop out, which leaves five.
    // Characters stand in the Idle pose with no yaw, weapons have no pose and are turned by 90
    // degrees. The locked sprite goes with a character's first stage, so A_2 has no silhouette.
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

// Headless, the start-up step still gives every sprite the shipped character and weapon records name, all
// from one atlas, with a white silhouette per character; the weapons' stage badges stay vector sprites.
TEST(GameSpritesTest, EveryPreviewTheShippedRecordsNameComesFromOneAtlas) {
    // The atlas is static, so sprites left by an earlier test are cleared before the load; a later
    // lookup then cannot be answered by them.
    Engine::SpriteAtlas::Clear();
    Lumaris::Ironpact::GameSprites::Load();
    Lumaris::Ironpact::RegisterGameTypes();
    Engine::AssetDatabase assets;
    assets.Load({"records", "templates", "levels"});
    auto& characters = assets.Get<Lumaris::Ironpact::CharactersDatabase>("characters_database");
    auto& weapons = assets.Get<Lumaris::Ironpact::WeaponDatabase>("weapon_database");

    // The label serves twice: it names the sprite in a failure message, and its ending marks the
    // silhouettes in the loop below.
    std::vector<std::pair<std::string, const Engine::Sprite*>> named;
    for (const Lumaris::Ironpact::Character& character : characters.Characters()) {
        named.emplace_back(character.Name() + " locked", character.LockedSprite().get());
        for (const Lumaris::Ironpact::CharacterStageData& stage : character.Stages()) {
            named.emplace_back(character.Name() + " stage", stage.PreviewSprite().get());
            named.emplace_back(character.Name() + " stage locked", stage.LockedSprite().get());
        }
    }
    for (const Lumaris::Ironpact::WeaponData& weapon : weapons.Weapons()) {
        named.emplace_back(weapon.Name(), weapon.Icon().get());
    }
    // Six characters give 7 entries apiece, one locked sprite plus two for each of 3 stages, and
    // there are 8 weapons: 42 + 8 = 50. Adding a character, stage or weapon to the records changes
    // this number.
    ASSERT_EQ(named.size(), 6u * 7u + 8u);
    // One known preview supplies the texture the rest are compared with, by pointer and not by
    // name.
    const Engine::Texture2D* atlas = Engine::SpriteAtlas::Find("Character_01_Stage1")->texture().get();
    EXPECT_EQ(atlas->name(), "Model Previews");
    std::set<const Engine::Sprite*> locked;
    for (const auto& [what, sprite] : named) {
        SCOPED_TRACE(what);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture().get(), atlas);
        EXPECT_EQ(sprite->rect().width, 256.0f);
        // Matches the character's own locked sprite and those of its stages, 6 x 4 = 24 entries.
        // The set folds repeated pointers together, so six remain when the stages share their
        // character's silhouette.
        if (what.ends_with(" locked")) {
            locked.insert(sprite);
        }
    }
    EXPECT_EQ(locked.size(), 6u) << "one silhouette per character";
    // Found through the same atlas lookup, yet it must be drawn from a different texture.
    const std::shared_ptr<Engine::Sprite> badge = Engine::SpriteAtlas::Find("Weapon_MyPistol_Stage3");
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge->texture().get(), atlas);
}

}  // namespace
