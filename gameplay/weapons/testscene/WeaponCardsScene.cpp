/*
 * Builds a one-screen gallery of weapon cards and character columns from live controllers. Build
 * starts the save module, then the upgrades, weapons and characters controllers, and stops with an
 * error when the weapon or character database is absent. Sample cards are credited through the
 * weapons controller before anything is drawn, so each card reads its count, unlock state and
 * level from the controller's own static state. The small Add helpers create a rect and hang an
 * image or text on it. The screen is filled once and does not follow later changes.
 */
#include "gameplay/weapons/testscene/WeaponCardsScene.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/init/InitModule.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/weapons/WeaponsController.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {
namespace {

using Engine::Color;
using Engine::Vector2;

constexpr float CARD_WIDTH = 145.0f;
constexpr float CARD_HEIGHT = 220.0f;
// Distance between card centres: with cards 145 wide, neighbours are 155 - 145 = 10 apart.
constexpr float CARD_SPACING = 155.0f;
constexpr float CARDS_Y = 160.0f;
constexpr float COLUMN_WIDTH = 200.0f;
constexpr float PREVIEW_SIZE = 88.0f;

const Color BACKGROUND(0.08f, 0.1f, 0.17f, 1.0f);
const Color PANEL(0.13f, 0.17f, 0.27f, 1.0f);
const Color FRAME(0.1f, 0.13f, 0.17f, 1.0f);
const Color TRACK(0.1f, 0.13f, 0.17f, 0.85f);
const Color FILL(0.96f, 0.88f, 0.37f, 1.0f);

// Returns the new rect so that a call can be nested directly as the first argument of AddImage or
// AddText.
Engine::RectTransform* AddRect(const std::string& name, Engine::Component* parent, Vector2 position,
                               Vector2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Flat panels and bars pass no sprite and show only the colour; icons pass white so that the
// sprite keeps its own colours.
Engine::Image* AddImage(Engine::RectTransform* rect, const Color& color,
                        std::shared_ptr<Engine::Sprite> sprite = nullptr) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    image->raycastTarget = false;
    return image;
}

void AddText(Engine::RectTransform* rect, const std::string& content, int size, const Color& color) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->raycastTarget = false;
}

// Takes a copy, so the caller's name is unchanged. The lambda's parameter is unsigned because
// std::toupper is undefined for negative char values; the conversion works byte by byte.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    return text;
}

// Does nothing when there is no main asset database or it has no module under this id.
void StartModule(const char* id) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    if (InitModule* module = database ? database->Find<InitModule>(id) : nullptr) {
        module->CreateComponent();
    }
}

// The controllers over the real databases, in the game's order, on a scripts holder of this scene.
void StartControllers(Engine::Scene& scene) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    Engine::GameObject* holder = scene.CreateGameObject("Scripts Holder");
    // Upgrades start first because a weapon's unlock depends on the stage 1 price of its upgrade.
    // Each controller is given its database reference before its Initialise runs.
    auto* upgrades = holder->AddComponent<UpgradesController>();
    upgrades->upgradesDatabase = Engine::RecordRef<UpgradesDatabase>("upgrades_database", database);
    upgrades->Initialise();
    auto* weapons = holder->AddComponent<WeaponsController>();
    weapons->database = Engine::RecordRef<WeaponDatabase>("weapon_database", database);
    weapons->Initialise();
    auto* characters = holder->AddComponent<CharactersController>();
    characters->database = Engine::RecordRef<CharactersDatabase>("characters_database", database);
    characters->Initialise();
}

// A few cards on each locked weapon so that the bars show progress: as many as the weapon's place.
void CreditSampleCards() {
    // Dereferenced without a check: Build calls this only after it has found the database.
    std::vector<WeaponData>& weapons = WeaponsController::Database()->Weapons();
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        // Weapons that already hold cards are left alone, so a loaded count is not topped up. The
        // locked weapon at index 3 gets 3 cards, while one at index 0 is credited with 0 and stays
        // empty.
        if (!WeaponsController::IsWeaponUnlocked(weapons[index].Type()) &&
            weapons[index].CardsAmount() == 0) {
            WeaponsController::AddCard(weapons[index].Type(), static_cast<int>(index));
        }
    }
}

void AddWeaponCard(Engine::RectTransform* root, const WeaponData& weapon, int index) {
    const RarityData* rarity = weapon.GetRarityData();
    // The 3.5 centres a row of eight: index 0 lands at -3.5 * 155 = -542.5 and index 7 at +542.5.
    // Another number of weapons needs another offset to stay centred.
    const float x = (static_cast<float>(index) - 3.5f) * CARD_SPACING;
    Engine::RectTransform* card =
        AddRect("Card " + weapon.Name(), root, Vector2(x, CARDS_Y), Vector2(CARD_WIDTH, CARD_HEIGHT));
    AddImage(card, FRAME);
    // Eight units smaller than the card both ways, which leaves a border of 4 of the frame colour
    // on each side.
    AddImage(AddRect("Back", card, Vector2(0.0f), Vector2(CARD_WIDTH - 8.0f, CARD_HEIGHT - 8.0f)),
             rarity->MainColor());
    AddImage(AddRect("Icon", card, Vector2(0.0f, 50.0f), Vector2(96.0f)), Color::white, weapon.Icon());
    AddText(AddRect("Name", card, Vector2(0.0f, -16.0f), Vector2(CARD_WIDTH, 28.0f)),
            UpperCase(weapon.Name()), 20, rarity->TextColor());
    AddText(AddRect("Rarity", card, Vector2(0.0f, -39.0f), Vector2(CARD_WIDTH, 20.0f)), rarity->Name(), 13,
            rarity->TextColor());

    const BaseWeaponUpgrade* upgrade = WeaponsController::GetWeaponUpgrade(weapon.Type());
    const bool unlocked = WeaponsController::IsWeaponUnlocked(weapon.Type());
    // Stage 1 is the unlock stage, so its cost is the number of cards needed; a weapon without an
    // upgrade counts as needing 0.
    const int needed = upgrade ? upgrade->GetUpgradeCost(1) : 0;
    // The needed <= 0 test comes before the division and keeps it from dividing by zero. The cast
    // makes it a float division: 3 cards of 10 give 0.3, where integers would give 0.
    const float fill = unlocked || needed <= 0 ? 1.0f : static_cast<float>(weapon.CardsAmount()) / needed;
    AddImage(AddRect("Track", card, Vector2(0.0f, -64.0f), Vector2(115.0f, 16.0f)), TRACK);
    // Shares the track's centre and is 4 smaller both ways, so 2 units of track stay visible all
    // round.
    Engine::Image* bar =
        AddImage(AddRect("Cards", card, Vector2(0.0f, -64.0f), Vector2(111.0f, 12.0f)), FILL);
    // Progress is shown through the fill amount, so the rect keeps its full size whatever the
    // count.
    bar->SetType(Engine::Image::Type::Filled);
    bar->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // Keeps the bar within its length should a locked weapon hold more cards than it needs.
    bar->SetFillAmount(std::min(fill, 1.0f));
    // An unlocked weapon shows its level, such as "LEVEL 2"; a locked one shows its cards, such as
    // "3/10".
    const std::string counter = unlocked
                                    ? "LEVEL " + std::to_string(upgrade ? upgrade->UpgradeLevel() : 0)
                                    : std::to_string(weapon.CardsAmount()) + "/" + std::to_string(needed);
    AddText(AddRect("Counter", card, Vector2(0.0f, -88.0f), Vector2(CARD_WIDTH, 24.0f)), counter, 18,
            rarity->TextColor());
    Engine::Debug::Log("[WeaponCards] card " + UpperCase(weapon.Name()) + " " + rarity->Name() + " " +
                       counter);
}

void AddCharacterColumn(Engine::RectTransform* root, const Character& character, int index) {
    // The 2.5 centres six columns: index 0 lands at -500 and index 5 at +500. The panel is 8
    // narrower than the spacing, which is the gap between columns.
    const float x = (static_cast<float>(index) - 2.5f) * COLUMN_WIDTH;
    Engine::RectTransform* column = AddRect("Character " + character.Name(), root, Vector2(x, -150.0f),
                                            Vector2(COLUMN_WIDTH - 8.0f, 290.0f));
    AddImage(column, PANEL);
    AddText(AddRect("Name", column, Vector2(0.0f, 124.0f), Vector2(COLUMN_WIDTH, 30.0f)),
            UpperCase(character.Name()), 22, Color::white);
    // 88 / 2 + 4 = 48, so previews centred at -48 and +48 leave 8 units between them. The rows at
    // 60 and -36 are 96 apart, which gives the same gap vertically.
    const float half = PREVIEW_SIZE / 2.0f + 4.0f;
    const Vector2 cells[] = {{-half, 60.0f}, {half, 60.0f}, {-half, -36.0f}, {half, -36.0f}};
    // Stops at three stages because the fourth cell is kept for the locked sprite; without the cap
    // a fourth stage would be drawn in the same place. A character with fewer stages leaves its
    // cells empty.
    for (std::size_t stage = 0; stage < character.Stages().size() && stage < 3; ++stage) {
        AddImage(AddRect("Stage " + std::to_string(stage + 1), column, cells[stage], Vector2(PREVIEW_SIZE)),
                 Color::white, character.Stages()[stage].PreviewSprite());
    }
    AddImage(AddRect("Locked", column, cells[3], Vector2(PREVIEW_SIZE)), Color::white,
             character.LockedSprite());
    AddText(AddRect("Level", column, Vector2(0.0f, -110.0f), Vector2(COLUMN_WIDTH, 26.0f)),
            "LEVEL " + std::to_string(character.RequiredLevel()), 18, Color(0.8f, 0.85f, 0.95f, 1.0f));
}

}  // namespace

void WeaponCardsScene::Build(Engine::Scene& scene) {
    Engine::Application::SetTargetFrameRate(60);
    // Vertical sync is turned off so that the target of 60 sets the pace, not the display's
    // refresh rate.
    Engine::QualitySettings::SetVSyncCount(0);
    // Has to come before the controllers, which keep their state in saves.
    StartModule("save_module");
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>()->backgroundColor = BACKGROUND;
    StartControllers(scene);
    // The code below dereferences both databases unchecked, so this is its only guard. The camera
    // already exists here, so a failed start shows just the background.
    if (!WeaponsController::Database() || !CharactersController::GetDatabase()) {
        Engine::Debug::LogError("[WeaponCards] the weapon or character database is missing");
        return;
    }
    // Must precede the cards, since each reads its count once while it is built.
    CreditSampleCards();

    Engine::RectTransform* root = Engine::RectTransform::Create("UI", nullptr, &scene);
    root->gameObject()->AddComponent<Engine::Canvas>();
    root->gameObject()->AddComponent<Engine::CanvasScaler>();
    AddText(AddRect("Weapons Title", root, Vector2(0.0f, 320.0f), Vector2(600.0f, 40.0f)), "WEAPONS", 30,
            Color::white);
    AddText(AddRect("Characters Title", root, Vector2(0.0f, 14.0f), Vector2(600.0f, 40.0f)), "CHARACTERS", 30,
            Color::white);

    const std::vector<WeaponData>& weapons = WeaponsController::Database()->Weapons();
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        AddWeaponCard(root, weapons[index], static_cast<int>(index));
    }
    std::vector<Character>& characters = CharactersController::GetDatabase()->Characters();
    int previews = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        AddCharacterColumn(root, characters[index], static_cast<int>(index));
        // Uses the same cap of 3 as the column, so the logged total matches the previews placed:
        // characters with 3, 4 and 2 stages add 3 + 3 + 2 = 8.
        previews += static_cast<int>(std::min<std::size_t>(characters[index].Stages().size(), 3));
    }
    Engine::Debug::Log("[WeaponCards] weapons=" + std::to_string(weapons.size()) + " characters=" +
                       std::to_string(characters.size()) + " previews=" + std::to_string(previews));
}

}  // namespace Lumaris::Ironpact
