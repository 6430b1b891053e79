/*
 * Drives the character page, the character suggestion and the menu's character tab in a headless
 * scene, and checks what they display and what reaches the live player character. A test starts
 * the scene at a chosen experience level, may then raise the level or set coins, shows a page and
 * steps simulated time before it reads the result. Where clicks matter, time is first stepped past
 * the reveal, because the page ignores them until it ends. The controllers keep static state, so a
 * test that loops over a table tears the scene down after each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "gameplay/characters/CharacterStats.h"
#include "gameplay/characters/IPlayerCharacter.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/CharacterPanelUI.h"
#include "progression/upgradepages/CharacterTab.h"
#include "progression/upgradepages/UICharactersPanel.h"

namespace Lumaris::Ironpact {
namespace {

// The live player character as the page sees it: what it was last told to wear and how strong to be.
class RecordingPlayer : public IPlayerCharacter {
public:
    // Keeps the power alone, the one number the upgrade test compares with the bought stats.
    void SetStats(const CharacterStats& stats) override { power = stats.Power(); }
    // Keeps a plain pointer it does not own; both flags are dropped, so a test can tell only which
    // prefab was handed over.
    void SetGraphics(const Engine::ObjectTemplate* prefab, bool, bool) override { graphics = prefab; }
    void SetGun(WeaponData*, bool, bool, bool) override {}
    void Grunt() override {}

    // Stays -1 until SetStats is first called, which keeps a missing call apart from a power of 0.
    int power = -1;
    const Engine::ObjectTemplate* graphics = nullptr;
};

// The character a fresh save has selected, as the tests below assert.
constexpr CharacterType ROOK = CharacterType::Character_01;
constexpr CharacterType VEX = CharacterType::Character_02;    // unlocked at level 2
constexpr CharacterType BRICK = CharacterType::Character_03;  // unlocked at level 4

class CharacterPageTest : public GameLoopFixture {
protected:
    // Runs before player_ and the base fixture are destroyed, so the registered pointer does not
    // outlive its object.
    ~CharacterPageTest() override { IPlayerCharacter::ClearLive(&player_); }

    // The player goes live only after the scene has started, so it records nothing of what the
    // start itself does.
    void StartAtLevel(int experienceLevel) {
        StartGame();
        SetLevel(experienceLevel);
        IPlayerCharacter::SetLive(&player_);
    }
    // Replaces the level source with a lambda that holds the number by value. A test can call it
    // again in mid-scene to jump from level 1 to 4 without earning experience.
    static void SetLevel(int level) {
        CharactersController::SetExperienceLevelSource([level] { return level; });
    }
    static UICharactersPanel* Page() { return UIController::GetPage<UICharactersPanel>(); }
    static CharacterPanelUI* Panel(CharacterType type) { return Page()->GetPanel(type); }
    static std::string Title(CharacterType type) { return Panel(type)->titleText->text(); }
    // Null counts as inactive, so callers need no check of their own.
    static bool Active(const Engine::GameObject* object) { return object && object->activeSelf(); }
    // Showing the page is what starts the reveal of newly unlocked characters, so levels and
    // selection are set before this call.
    void OpenPage() {
        UIController::HidePage<UIMainMenu>();
        UIController::ShowPage<UICharactersPanel>();
    }
    static Engine::RectTransform* Content() { return Page()->scrollView->content.Get(); }
    // Ends the scene and forgets the save, so the next case of a table starts a first run again.
    void TearDownScene() {
        IPlayerCharacter::ClearLive(&player_);
        // The mesh worker is left to finish before the scene objects go, in the same order as in
        // the fixture's destructor.
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        Engine::SceneManager::Reset();
        // Without these calls coins, selection and running tweens would carry over into the next
        // case. The file is removed last, once the save controller has let go of it.
        SaveController::UnloadStatic();
        CharactersController::UnloadStatic();
        Control::UnloadStatic();
        CurrencyController::UnloadStatic();
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
        std::filesystem::remove(SavePath());
    }

    // One object serves all cases of a looping test, and TearDownScene does not reset what it
    // recorded.
    RecordingPlayer player_;
};

// Going from level 1 to 4 unlocks both VEX (2) and BRICK (4) between two looks at the page, so two
// reveals are due. List order gives VEX, BRICK; a selected BRICK moves to the front and gives
// BRICK, VEX.
TEST_F(CharacterPageTest, CharactersUnlockedSinceTheLastVisitRevealInListOrderWithTheSelectedOneFirst) {
    struct Case {
        const char* name;
        bool selectBrickFirst;
        std::vector<CharacterType> order;
    };
    for (const Case& c : {Case{"Rook selected", false, {VEX, BRICK}},
                          Case{"Brick selected while it was locked", true, {BRICK, VEX}}}) {
        SCOPED_TRACE(c.name);
        StartAtLevel(1);
        // This happens at level 1, while BRICK still needs level 4; the order checked below shows
        // that the selection was kept.
        if (c.selectBrickFirst) {
            CharactersController::SelectCharacter(BRICK);
        }
        EXPECT_EQ(Title(VEX), CharacterPanelUI::LOCKED_NAME);
        SetLevel(4);
        OpenPage();
        // Read before any time is stepped, so no step of the reveal has been played yet.
        std::vector<CharacterType> revealed;
        for (const CharacterDynamicAnimation& step : UICharactersPanel::CharacterDynamicAnimations()) {
            revealed.push_back(step.CharacterPanel->GetCharacter()->Type());
        }
        EXPECT_EQ(revealed, c.order);
        EXPECT_TRUE(UICharactersPanel::IsControlBlocked());
        EXPECT_FALSE(Page()->scrollView->enabled()) << "no scrolling during the reveal";

        // More than enough coins, so only the block can be what stops the click.
        CurrencyController::Set(CurrencyType::Coins, 10000);
        Panel(VEX)->OnUpgradeButtonClicked();
        EXPECT_EQ(Coins(), 10000) << "clicks wait for the reveal";
        // At 0.95 s the first panel shows its name and the second is still locked; one more
        // second, 1.95 s in all, covers the second reveal.
        world_.StepSeconds(0.45 + 0.5);
        EXPECT_EQ(Title(c.order[0]), c.order[0] == VEX ? "VEX" : "BRICK") << "the first one is revealed";
        EXPECT_EQ(Title(c.order[1]), CharacterPanelUI::LOCKED_NAME) << "the second waits its turn";
        world_.StepSeconds(1.0);
        EXPECT_EQ(Title(VEX), "VEX");
        EXPECT_EQ(Title(BRICK), "BRICK");
        EXPECT_FALSE(UICharactersPanel::IsControlBlocked());
        EXPECT_TRUE(Page()->scrollView->enabled());
        TearDownScene();
    }
}

// Showing the page again stops a reveal still running; the block it set must go with it.
TEST_F(CharacterPageTest, ARevealCutShortByShowingThePageAgainLeavesClicksAndScrollingFree) {
    StartAtLevel(1);
    // Unlocks VEX alone, so a single reveal is under way when the page is hidden 0.1 s later.
    SetLevel(2);
    OpenPage();
    world_.StepSeconds(0.1);
    UIController::HidePage<UICharactersPanel>();
    world_.StepSeconds(0.5);
    ASSERT_TRUE(UICharactersPanel::IsControlBlocked()) << "the reveal runs on behind the closed page";
    UIController::ShowPage<UICharactersPanel>();
    EXPECT_FALSE(UICharactersPanel::IsControlBlocked());
    EXPECT_TRUE(Page()->scrollView->enabled());
    // Gives any remainder of the stopped reveal time to set the block again before the click is
    // tried.
    world_.StepSeconds(1.0);
    CurrencyController::Set(CurrencyType::Coins, 1000);
    Panel(ROOK)->OnUpgradeButtonClicked();
    EXPECT_EQ(CharactersController::GetCharacter(ROOK)->GetCurrentUpgradeIndex(), 1);
}

TEST_F(CharacterPageTest, UpgradingAnUnselectedCharacterSelectsItAndUpdatesThePlayer) {
    StartAtLevel(2);
    OpenPage();
    // Clicks are ignored during a reveal, so the clock is moved past it before buying.
    world_.StepSeconds(2.0);
    ASSERT_EQ(CharactersController::SelectedCharacter()->Type(), ROOK);
    CurrencyController::Set(CurrencyType::Coins, 1000);
    Panel(VEX)->OnUpgradeButtonClicked();

    const Ironpact::Character* vex = CharactersController::GetCharacter(VEX);
    EXPECT_EQ(CharactersController::SelectedCharacter(), vex);
    EXPECT_TRUE(Panel(VEX)->IsSelected());
    EXPECT_FALSE(Active(Panel(ROOK)->selectionImage->gameObject()));
    EXPECT_TRUE(Active(Panel(VEX)->selectionImage->gameObject()));
    EXPECT_EQ(vex->GetCurrentUpgradeIndex(), 1);
    // A fresh character stands at upgrade 0 and pays the price of the entry it moves to, here
    // entry 1.
    EXPECT_EQ(Coins(), 1000 - vex->Upgrades()[1].Price());
    EXPECT_EQ(player_.power, vex->Upgrades()[1].Stats().Power()) << "the player takes the bought stats";
    EXPECT_EQ(Panel(VEX)->powerText->text(), std::to_string(vex->Upgrades()[1].Stats().Power()));
}

TEST_F(CharacterPageTest, TheUpgradeThatEvolvesSwapsThePreviewAndThePlayersGraphicsAtOnce) {
    StartAtLevel(1);
    Ironpact::Character* rook = CharactersController::GetCharacter(ROOK);
    rook->Save()->upgradeLevel = 2;  // the next upgrade evolves to the second stage
    OpenPage();
    world_.StepSeconds(2.0);
    // Guards the setup: with upgrade 2 owned, the click buys entry 2 + 1 = 3, which has to be one
    // that changes the stage.
    ASSERT_TRUE(rook->Upgrades()[3].ChangeStage());
    EXPECT_EQ(Panel(ROOK)->upgradesText->text(), CharacterPanelUI::EVOLVE_TEXT);
    CurrencyController::Set(CurrencyType::Coins, 1000);
    Panel(ROOK)->OnUpgradeButtonClicked();

    // The bought entry names its stage by index, and that stage holds both the preview sprite and
    // the prefab. No time is stepped after the click, so both must change within it.
    const CharacterStageData& evolved =
        rook->Stages()[static_cast<std::size_t>(rook->Upgrades()[3].StageIndex())];
    EXPECT_EQ(Panel(ROOK)->previewImage->sprite(), evolved.PreviewSprite());
    EXPECT_EQ(player_.graphics, evolved.Prefab());
    EXPECT_EQ(Panel(ROOK)->upgradesText->text(), CharacterPanelUI::UPGRADE_TEXT) << "the next one upgrades";
}

TEST_F(CharacterPageTest, AnUpgradeClickOnALockedCharacterDoesNothingAndItsBuyButtonStaysHidden) {
    StartAtLevel(1);
    // BRICK needs level 4 and the level is 1; the coins rule out the price as the reason for the
    // refusal.
    CurrencyController::Set(CurrencyType::Coins, 10000);
    OpenPage();
    world_.StepSeconds(2.0);
    CharacterPanelUI* brick = Panel(BRICK);
    EXPECT_FALSE(Active(brick->upgradesBuyButton->gameObject()));
    // Calls the handler directly, past the hidden button, to show that the handler itself refuses
    // a locked character.
    brick->OnUpgradeButtonClicked();
    EXPECT_EQ(Coins(), 10000);
    EXPECT_EQ(CharactersController::GetCharacter(BRICK)->GetCurrentUpgradeIndex(), 0);
    EXPECT_EQ(CharactersController::SelectedCharacter()->Type(), ROOK);
    EXPECT_FALSE(Active(brick->upgradesBuyButton->gameObject()));
    EXPECT_TRUE(Active(Panel(ROOK)->upgradesBuyButton->gameObject()));
}

// The reveal scrolls to each panel unless it already stands within 80 units of where it would go.
TEST_F(CharacterPageTest, APanelWithin80UnitsOfItsPlaceIsNotScrolled) {
    struct Case {
        float offset;
        bool scrolled;
    };
    // The bound counts as in place on either side: 80 and -80 stay put, 81 already scrolls.
    for (const Case& c : {Case{80.0f, false}, Case{-80.0f, false}, Case{81.0f, true}, Case{300.0f, true}}) {
        SCOPED_TRACE(c.offset);
        StartAtLevel(1);
        SetLevel(2);
        OpenPage();
        // The same target the reveal aims for. Added to the panel's own x it leaves one element
        // width plus the side offset, so the content has to move left, hence the minus, for panels
        // further along the list.
        const float target =
            -(Panel(VEX)->RectTransform()->anchoredPosition().x - UICharactersPanel::SCROLL_ELEMENT_WIDTH -
              UICharactersPanel::SCROLL_SIDE_OFFSET);
        const float start = target + c.offset;
        // Set after the page is shown but before time is stepped, so the reveal measures its
        // distance from here.
        Content()->SetAnchoredPosition({start, 0.0f});
        world_.StepSeconds(0.6);
        const float x = Content()->anchoredPosition().x;
        if (c.scrolled) {
            // The scroll need not have ended after 0.6 s, so covering half the way is enough: from
            // 300 units off it must be within 150, from 81 within 40.5.
            EXPECT_LT(std::abs(x - target), std::abs(c.offset) * 0.5f) << x;
        } else {
            EXPECT_FLOAT_EQ(x, start);
        }
        TearDownScene();
    }
}

TEST_F(CharacterPageTest, TheSuggestionShowsTheUnlockedStateAtExactlyTheWholeWay) {
    struct Case {
        float progression;
        bool unlocked;
        const char* percentage;
    };
    for (const Case& c : {Case{0.99f, false, "99%"}, Case{1.0f, true, "100%"}}) {
        SCOPED_TRACE(c.percentage);
        StartAtLevel(1);
        auto* page = UIController::GetPage<UICharacterSuggestion>();
        // The data goes in before the page is shown. After 1.5 s the percentage and the fill stand
        // at the second value, not at 0.5.
        page->SetData(0.5f, c.progression, CharactersController::GetCharacter(VEX));
        UIController::ShowPage<UICharacterSuggestion>();
        world_.StepSeconds(1.5);
        EXPECT_TRUE(page->IsPageDisplayed());
        EXPECT_EQ(page->persentageText->text(), c.percentage);
        EXPECT_EQ(Active(page->characterUnlockedText.Get()), c.unlocked);
        EXPECT_EQ(Active(page->unlockedTextObject.Get()), c.unlocked);
        EXPECT_EQ(Active(page->lightBeamImage.Get()), c.unlocked);
        EXPECT_EQ(Active(page->nextCharacterText.Get()), !c.unlocked);
        EXPECT_EQ(Active(page->fillbarObject.Get()), !c.unlocked);
        EXPECT_TRUE(Active(page->continueText.Get()));
        // The image covers what is still missing: 0.01 at 99%, nothing at 100%.
        EXPECT_FLOAT_EQ(page->characterFillImage->fillAmount(), 1.0f - c.progression);
        TearDownScene();
    }
}

TEST_F(CharacterPageTest, TheTabTurnsGoldWithADotAndBobsOnlyWhileSomethingCanBeDone) {
    struct Case {
        const char* name;
        int coins;
        bool notified;
    };
    for (const Case& c : {Case{"poor", 0, false}, Case{"an upgrade affordable", 150, true}}) {
        SCOPED_TRACE(c.name);
        StartAtLevel(1);
        CurrencyController::Set(CurrencyType::Coins, c.coins);
        CharacterTab* tab = UIController::GetPage<UIMainMenu>()->GetCharacterTab();
        ASSERT_NE(tab, nullptr);
        // Taken before the window opens, since the bobbing is measured from here and closing must
        // bring the tab back to it.
        const Engine::Vector2 home = tab->RectTransform()->anchoredPosition();
        tab->OnWindowOpened();
        world_.StepSeconds(0.7);
        EXPECT_EQ(tab->tabImage->color(), c.notified ? tab->notificationColor : tab->defaultColor);
        EXPECT_EQ(Active(tab->notificationObject.Get()), c.notified);
        // The bobbing goes up in 1.2 s, down in the next 1.2 s, and so on for as long as the menu is open.
        double elapsed = 0.7;
        // Visits the turning points, counted from the opening: the first step is 1.2 - 0.7 = 0.5
        // s, the later ones 1.2 s each.
        for (const double at : {1.2, 2.4, 3.6, 4.8}) {
            world_.StepSeconds(at - elapsed);
            elapsed = at;
            const float rise = tab->RectTransform()->anchoredPosition().y - home.y;
            // The quotients are 1, 2, 3 and 4; odd ones are the top, even ones the home position.
            // Rounding keeps a quotient a hair below 3 from being cut to 2.
            const bool up = std::lround(at / 1.2) % 2 == 1;
            EXPECT_NEAR(rise, c.notified && up ? UpgradePageTab::BOBBING_HEIGHT : 0.0f, 2.0f) << at;
        }
        tab->OnWindowClosed();
        EXPECT_EQ(tab->RectTransform()->anchoredPosition(), home);
        // Disabling wins over the notification: even with an affordable upgrade the dot goes and
        // the disabled colour shows.
        tab->Disable();
        EXPECT_EQ(tab->tabImage->color(), tab->disabledColor);
        EXPECT_FALSE(Active(tab->notificationObject.Get()));
        EXPECT_FLOAT_EQ(tab->GetComponent<Engine::CanvasGroup>()->alpha(), CharacterTab::DISABLED_ALPHA);
        TearDownScene();
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
