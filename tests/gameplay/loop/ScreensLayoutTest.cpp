/*
 * Opens the game's pages at several window shapes and measures where their elements really end up
 * on screen. The first test goes through the pages one after another in a single running game, and
 * CheckPage looks at bounds, overlaps and text sizes for each. The second deals a card for every
 * weapon and measures the drawn glyphs instead of the label rects, because text can run past its
 * rect. Pages are given their data before they are shown, and the world is stepped before anything
 * is measured, so that opening animations have had time to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "gameplay/cards/DroppedCardPanel.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "gameplay/weapons/WeaponType.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/settings/UISettings.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/UICharactersPanel.h"
#include "progression/upgradepages/UIWeaponPage.h"

namespace Lumaris::Ironpact {
namespace {

// Each page's key elements, by path below the page, must lie on screen and clear of one another at
// every window shape from 4:3 to 21:9, and no text may be smaller than 57 canvas units.
constexpr int MIN_TEXT_SIZE = 57;

// The root is usually a page, but can be any object that the paths start from. The listed elements
// must not contain one another, since a parent and its child would count as an overlap.
struct PageLayout {
    const Engine::GameObject* root;
    std::vector<const char*> elements;
};

class ScreensLayoutTest : public GameLoopFixture {
protected:
    // The window size is shared by the whole program, so it is put back for the tests that follow.
    // In the destructor this also happens after a failed assert.
    ~ScreensLayoutTest() override { Engine::Window::SetSize(1280, 720); }

    // A wrong path is reported but does not stop the test: the empty rect returned for it then
    // fails the area check in CheckPage, and the remaining elements are still measured.
    static Engine::Rect ScreenRectOf(const Engine::Transform& page, const std::string& path) {
        const Engine::Transform* found = page.Find(path);
        EXPECT_NE(found, nullptr) << path;
        const auto* rect = found ? found->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
        return rect ? Engine::RectTransformUtility::ScreenRect(*rect, nullptr) : Engine::Rect{};
    }

    void CheckPage(const PageLayout& layout, int width, int height) {
        // An assert in a helper leaves only the helper, so a missing page skips its own checks and
        // the caller goes on with the next one.
        ASSERT_NE(layout.root, nullptr);
        const Engine::GameObject* page = layout.root;
        SCOPED_TRACE(page->name() + " at " + std::to_string(width) + "x" + std::to_string(height));
        std::vector<Engine::Rect> rects;
        for (const char* element : layout.elements) {
            const Engine::Rect rect = ScreenRectOf(*page->transform(), element);
            EXPECT_GE(rect.x, 0.0f) << element;
            EXPECT_GE(rect.y, 0.0f) << element;
            // Half a pixel is allowed on the right and at the top for rounding in the layout; the
            // edges at zero get no such allowance.
            EXPECT_LE(rect.x + rect.width, static_cast<float>(width) + 0.5f) << element;
            EXPECT_LE(rect.y + rect.height, static_cast<float>(height) + 0.5f) << element;
            // An element squeezed to nothing would pass every other check here, as it is on screen
            // and overlaps nothing.
            EXPECT_GT(rect.width * rect.height, 0.0f) << element;
            // Compares with the elements already measured, so each pair is looked at once. The
            // rects are stored in the order of the elements, which is why the same index names the
            // other one in the message.
            for (std::size_t other = 0; other < rects.size(); ++other) {
                EXPECT_FALSE(rect.Overlaps(rects[other]))
                    << element << " overlaps " << layout.elements[other];
            }
            rects.push_back(rect);
        }
        // Covers the texts found below the root, not just the listed elements. For the overlay the
        // root is the main canvas, so the check reaches beyond the overlay itself.
        for (const Engine::Text* text : page->GetComponentsInChildren<Engine::Text>()) {
            EXPECT_GE(text->fontSize(), MIN_TEXT_SIZE) << text->gameObject()->name() << ": " << text->text();
        }
    }
};

TEST_F(ScreensLayoutTest, KeyElementsStayOnScreenAndApartFromFourThirdsToUltraWide) {
    StartGame();
    Play();  // pausing and resuming need a level in play
    // The pages are looked up once and their layouts reused for all window sizes, while the rects
    // are measured anew in each check.
    const Engine::GameObject* menuPage = UIController::GetPage<UIMainMenu>()->gameObject();
    const Engine::GameObject* gamePage = UIController::GetPage<UIGame>()->gameObject();
    const PageLayout menu = {menuPage,
                             {"Experience", "Area And Power", "Settings Button", "Level Progression",
                              "Tap To Play/Prompt", "Bottom Panel/Character Tab", "Bottom Panel/Weapon Tab"}};
    // The overlay is a canvas of its own beside the pages, over the menu and the upgrade pages.
    const PageLayout overlay = {UIController::MainCanvas()->gameObject(),
                                {"Overlay UI/Coins", "Overlay UI/Power Indicator"}};
    const PageLayout weapons = {
        UIController::GetPage<UIWeaponPage>()->gameObject(),
        {"Back Button", "Background/Title",
         "Background/Scroll View/Viewport/Content/Weapon Panel(Clone)/Card",
         "Background/Scroll View/Viewport/Content/Weapon Panel(Clone)/Upgrade State/Buy Button"}};
    const PageLayout characters = {UIController::GetPage<UICharactersPanel>()->gameObject(),
                                   {"Back Button", "Background/Title", "Background/Scroll View"}};
    const PageLayout firstCharacter = {
        UIController::GetPage<UICharactersPanel>()->gameObject(),
        {"Background/Scroll View/Content/Character Panel(Clone)/Title",
         "Background/Scroll View/Content/Character Panel(Clone)/Preview",
         "Background/Scroll View/Content/Character Panel(Clone)/Upgrades/Buy Button"}};
    const PageLayout suggestion = {UIController::GetPage<UICharacterSuggestion>()->gameObject(),
                                   {"Frame/Panel", "Continue Text"}};
    // The running game and its pause panel belong to the same page but are checked as two layouts,
    // because the panel lies over the page when it is open.
    const PageLayout game = {gamePage, {"Pause Button", "Rooms Panel", "Coins"}};
    const PageLayout pause = {gamePage,
                              {"Pause Panel/Title", "Pause Panel/Resume Button", "Pause Panel/Exit Button"}};
    const PageLayout settings = {UIController::GetPage<UISettings>()->gameObject(),
                                 {"Panel/Title", "Panel/Close", "Panel/Content/Sound",
                                  "Panel/Content/Vibration", "Panel/Content/Frame Rate", "Panel/Content/Help",
                                  "Panel/Content/Links/Privacy", "Panel/Content/Links/Terms"}};
    const PageLayout complete = {
        UIController::GetPage<UIComplete>()->gameObject(),
        {"Content/Frame/Panel/Level", "Content/Frame/Panel/Coins", "Content/Frame/Panel/Stars",
         "Content/Frame/Panel/Cards", "Content/Tap To Continue"}};
    const PageLayout gameOver = {
        UIController::GetPage<UIGameOver>()->gameObject(),
        {"Content/Skull", "Content/Title", "Content/Revive Button", "Content/Tap To Continue"}};
    struct Window {
        int width;
        int height;
    };
    // The height stays at 1080 and only the width changes: 1440 / 1080 is 4:3, 1920 / 1080 is 16:9
    // and 2520 / 1080 is 21:9.
    for (const Window window : {Window{1440, 1080}, Window{1920, 1080}, Window{2520, 1080}}) {
        Engine::Window::SetSize(window.width, window.height);
        UIController::ShowPage<UIMainMenu>();
        // The page has a second to open, so that the checks see its resting place and not a frame
        // on the way there.
        world_.StepSeconds(1.0);
        CheckPage(menu, window.width, window.height);
        // Over the menu only the coins are checked; the power indicator joins them on the upgrade
        // pages below.
        CheckPage({overlay.root, {"Overlay UI/Coins"}}, window.width, window.height);

        UIController::HidePage<UIMainMenu>();
        UIController::ShowPage<UIWeaponPage>();
        world_.StepSeconds(1.0);
        CheckPage(weapons, window.width, window.height);
        CheckPage(overlay, window.width, window.height);
        UIController::HidePage<UIWeaponPage>();
        UIController::ShowPage<UICharactersPanel>();
        world_.StepSeconds(1.0);
        CheckPage(characters, window.width, window.height);
        CheckPage(firstCharacter, window.width, window.height);
        CheckPage(overlay, window.width, window.height);
        UIController::HidePage<UICharactersPanel>();
        // The menu comes back first, so the settings are opened over it.
        UIController::ShowPage<UIMainMenu>();
        world_.StepSeconds(1.0);

        UIController::ShowPage<UISettings>();
        world_.StepSeconds(1.0);
        CheckPage(settings, window.width, window.height);
        UIController::HidePage<UISettings>();

        UIController::ShowPage<UIGame>();
        world_.StepSeconds(0.5);
        CheckPage(game, window.width, window.height);
        // The pause panel is reached through the page's own handler, so it is measured as the
        // player would see it.
        UIController::GetPage<UIGame>()->OnPauseButtonClicked();
        world_.StepSeconds(0.5);
        CheckPage(pause, window.width, window.height);
        // Resumed before the page is hidden, so the next window size does not begin with a paused
        // game.
        UIController::GetPage<UIGame>()->OnResumeButtonClicked();
        world_.StepSeconds(0.5);
        UIController::HidePage<UIGame>();
        world_.StepSeconds(0.5);

        auto* completePage = UIController::GetPage<UIComplete>();
        // One card is dealt, so the cards row is measured with something in it.
        completePage->SetData(1, 1, 30, 20, {static_cast<int>(WeaponType::MyMiniGun)});
        UIController::ShowPage<UIComplete>();
        // With a card the continue opens after 1.1 s, so at 1.5 s the page is fully there, the
        // continue text included.
        world_.StepSeconds(1.5);
        CheckPage(complete, window.width, window.height);
        UIController::DisablePage<UIComplete>();

        auto* suggestionPage = UIController::GetPage<UICharacterSuggestion>();
        suggestionPage->SetData(0.2f, 0.6f, CharactersController::GetCharacter(CharacterType::Character_02));
        UIController::ShowPage<UICharacterSuggestion>();
        world_.StepSeconds(1.5);
        CheckPage(suggestion, window.width, window.height);
        UIController::DisablePage<UICharacterSuggestion>();

        UIController::ShowPage<UIGameOver>();
        // The tap text fades in only after 3 s and continue works from 3.5 s on; measuring earlier
        // would look at an unfinished page.
        world_.StepSeconds(3.6);
        CheckPage(gameOver, window.width, window.height);
        UIController::DisablePage<UIGameOver>();
    }
}

// Where a label's glyphs are drawn on the screen, which may reach past its rect when it overflows.
Engine::Rect DrawnGlyphs(Engine::Text& text) {
    // The quads are placed relative to the lower left corner of the label's rect, so that corner
    // is added before going to world space.
    const Engine::Vector2 origin = text.rectTransform()->rect().min();
    // Starting from the infinities, the first corner sets both limits and later ones can only
    // widen them.
    Engine::Vector2 low(INFINITY);
    Engine::Vector2 high(-INFINITY);
    for (const Engine::TextQuad& quad : text.layout().quads) {
        // Two opposite corners are enough as long as the label is not rotated.
        for (const Engine::Vector2 corner : {origin + quad.min, origin + quad.max}) {
            const Engine::Vector3 world = text.transform()->TransformPoint(Engine::Vector3(corner, 0.0f));
            const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
            // The minimum and maximum are taken for each axis separately, so it does not matter
            // which of the two corners is the lower one.
            low = glm::min(low, screen);
            high = glm::max(high, screen);
        }
    }
    return Engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    // Half a pixel of rounding is allowed on every side: with an outer edge at 100, glyphs
    // reaching 100.4 are inside and glyphs reaching 100.6 are not.
    constexpr float slack = 0.5f;
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

// Every weapon's card, whatever the length of its name and rarity, draws its labels inside the card, clear
// of the progress bar and with whole words, and the rarity (in its light or dark text colour) on the
// rarity's colour.
TEST_F(ScreensLayoutTest, EveryWeaponsCardKeepsItsLabelsInsideAndTheRarityOnItsColour) {
    StartGame();
    std::vector<int> everyWeapon;
    // The list comes from the weapon database, so a newly added weapon is tested without a change
    // here.
    for (const WeaponData& weapon : WeaponsController::Database()->weapons) {
        everyWeapon.push_back(static_cast<int>(weapon.type));
    }
    auto* completePage = UIController::GetPage<UIComplete>();
    completePage->SetData(1, 1, 30, 20, everyWeapon);
    UIController::ShowPage<UIComplete>();
    // Longer than for a single card, because the panels fade in one after another and the last of
    // them must be there too.
    world_.StepSeconds(2.5);
    // Accepts any component and measures the object it sits on, which must have a RectTransform,
    // as the result is used without a check.
    const auto screenRect = [](const Engine::Component& part) {
        return Engine::RectTransformUtility::ScreenRect(
            *part.gameObject()->GetComponent<Engine::RectTransform>(), nullptr);
    };
    int cards = 0;
    for (DroppedCardPanel* card : completePage->gameObject()->GetComponentsInChildren<DroppedCardPanel>()) {
        ++cards;
        SCOPED_TRACE(card->titleText->text() + " / " + card->rarityText->text());
        const Engine::Rect cardRect = screenRect(*card);
        const Engine::Rect progress = screenRect(*card->progressPanelObject->transform());
        for (Engine::Text* label : {card->titleText.Get(), card->rarityText.Get()}) {
            // The glyphs are measured, not the label's rect: a long name can overflow while its
            // rect still lies neatly inside the card.
            const Engine::Rect glyphs = DrawnGlyphs(*label);
            EXPECT_TRUE(Inside(glyphs, cardRect)) << label->text() << " reaches out of the card";
            EXPECT_FALSE(glyphs.Overlaps(progress)) << label->text() << " runs under the progress bar";
            // A text wrapped only at spaces has at most as many lines as words. A name with one
            // space may take 2 lines, so a third would mean that a word was split; a single word
            // has to fit on one line.
            const int words =
                static_cast<int>(std::count(label->text().begin(), label->text().end(), ' ')) + 1;
            EXPECT_LE(label->layout().lineCount, words) << label->text() << " breaks inside a word";
        }
        EXPECT_TRUE(Inside(DrawnGlyphs(*card->rarityText), screenRect(*card->weaponBackgroundImage)))
            << "the rarity's text colour is chosen for the rarity's colour";
    }
    // Proves that every weapon got a card, and that the loop above did not pass merely because it
    // found none. Repeated weapons share a panel, so the counts can match only if the database
    // lists each weapon once.
    EXPECT_EQ(cards, static_cast<int>(everyWeapon.size()));
}

}  // namespace
}  // namespace Lumaris::Ironpact
