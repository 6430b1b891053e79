/*
 * Builds a static picture of start-up renders from the character and weapon databases, with no
 * interaction. Build sets up the camera, looks up both databases and stops there if the data is
 * not ready. It then places everything by hand under one canvas: the atlas texture on the left,
 * one row per character and two columns of weapons on the right. The small helpers above it stack
 * rects and images, so each tile is a coloured back with a sprite drawn over it.
 */
#include "progression/previews/testscene/ModelPreviewsTestScene.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/characters/CharactersDatabase.h"
#include "gameplay/weapons/RarityData.h"
#include "gameplay/weapons/WeaponDatabase.h"

namespace Lumaris::Ironpact {
namespace {

using Engine::Color;
using Engine::Vector2;

const Color BACKDROP(0.16f, 0.17f, 0.2f, 1.0f);
// A grey like the one a locked character's panel tints its silhouette with.
const Color LOCKED_TINT(0.55f, 0.58f, 0.64f, 1.0f);
constexpr float ATLAS_SIZE = 672.0f;
// Centred at -280 and 672 wide, the atlas ends at x = 56, so the tile grid starting at 120 stays
// clear of it.
constexpr Vector2 ATLAS_CENTRE(-280.0f, 0.0f);
constexpr float TILE = 86.0f;
// The step is 6 more than the tile size, which leaves a thin gap between neighbours.
constexpr float TILE_STEP = 92.0f;
constexpr float TILES_LEFT = 120.0f;

Engine::RectTransform* AddRect(const std::string& name, Engine::Component* parent, Vector2 position,
                               Vector2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

void AddImage(Engine::RectTransform* rect, const Color& color,
              std::shared_ptr<Engine::Sprite> sprite = nullptr) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    image->raycastTarget = false;
}

// A white tile (or one of `back`) with the sprite on it.
void AddTile(Engine::RectTransform* root, const std::string& name, Vector2 position, const Color& back,
             std::shared_ptr<Engine::Sprite> sprite, const Color& tint) {
    Engine::RectTransform* tile = AddRect(name, root, position, Vector2(TILE));
    AddImage(tile, back);
    AddImage(AddRect("Preview", tile, Vector2(0.0f), Vector2(TILE)), tint, std::move(sprite));
}

// Rows run downwards from y = 300. Column 4, row 1 gives 120 + 4 * 92 = 488 and 300 - 92 = 208.
Vector2 TilePosition(int column, int row) {
    return {TILES_LEFT + static_cast<float>(column) * TILE_STEP,
            300.0f - static_cast<float>(row) * TILE_STEP};
}

}  // namespace

void ModelPreviewsTestScene::Build(Engine::Scene& scene) {
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>()->backgroundColor = BACKDROP;
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    auto* characters = database ? database->Find<CharactersDatabase>("characters_database") : nullptr;
    auto* weapons = database ? database->Find<WeaponDatabase>("weapon_database") : nullptr;
    // The empty check protects the front() call on the characters below. The camera already exists
    // here, so a failed build still shows the backdrop.
    if (!characters || !weapons || characters->Characters().empty()) {
        Engine::Debug::LogError("[ModelPreviews] the character or weapon database is missing");
        return;
    }
    Engine::RectTransform* root = Engine::RectTransform::Create("UI", nullptr, &scene);
    root->gameObject()->AddComponent<Engine::Canvas>();

    auto* atlas = AddRect("Atlas", root, ATLAS_CENTRE, Vector2(ATLAS_SIZE))
                      ->gameObject()
                      ->AddComponent<Engine::RawImage>();
    // Takes the texture behind the sprite, not the sprite itself, so the whole sheet is drawn
    // instead of one cut-out.
    atlas->SetTexture(characters->Characters().front().Stages().front().PreviewSprite()->texture());
    atlas->raycastTarget = false;

    int row = 0;
    for (const Character& character : characters->Characters()) {
        int column = 0;
        for (const CharacterStageData& stage : character.Stages()) {
            AddTile(root, character.Name() + " stage", TilePosition(column++, row), Color::white,
                    stage.PreviewSprite(), Color::white);
        }
        // The loop has left the column just past the last stage, so the silhouette follows
        // directly: three stages fill columns 0 to 2 and it lands in 3.
        AddTile(root, character.Name() + " locked", TilePosition(column, row), Color::white,
                character.LockedSprite(), LOCKED_TINT);
        ++row;
    }
    int index = 0;
    for (const WeaponData& weapon : weapons->Weapons()) {
        const RarityData* rarity = weapons->GetRarityData(weapon.GetRarity());
        // Weapons fill columns 4 and 5 in pairs, which keeps them clear of character rows with up
        // to three stages. Index 3 goes to column 5, row 1.
        AddTile(root, weapon.Name(), TilePosition(4 + index % 2, index / 2),
                rarity ? rarity->MainColor() : Color::white, weapon.Icon(), Color::white);
        ++index;
    }
    Engine::Debug::Log("[ModelPreviews] atlas " + std::to_string(atlas->texture()->width()) + "x" +
                       std::to_string(atlas->texture()->height()));
}

}  // namespace Lumaris::Ironpact
