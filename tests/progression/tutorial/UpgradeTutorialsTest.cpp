// The upgrade tutorials on the game's own menu and pages, started headless from a prepared save: which
// main-menu visits lift a tab, the way from the tab to the upgrade button, and the swap between the
// hand and a highlighted gamepad glyph when the input kind changes.
#include <gtest/gtest.h>

#include "core/save/SaveController.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/input/Control.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/Currency.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/tutorial/CharacterUpgradeTutorial.h"
#include "progression/tutorial/TutorialBaseSave.h"
#include "progression/tutorial/TutorialCanvasController.h"
#include "progression/tutorial/WeaponUpgradeTutorial.h"
#include "progression/upgradepages/UICharactersPanel.h"
#include "progression/upgradepages/UIWeaponPage.h"
#include "progression/upgrades/UpgradeSavableObject.h"

namespace Lumaris::Ironpact {
namespace {

// Enough for any first purchase, and nothing at all.
constexpr int kRich = 1000;
constexpr int kPoor = 0;

// Each test has two phases: PrepareSave writes a save and drops the save controller's static
// state, then StartAtMenu boots the game over it. The static helpers look their objects up again
// on every call instead of caching them, so they stay right when a page closes or an element
// changes parent. Menu's callers dereference the page, so they need a started game.
class UpgradeTutorialsTest : public GameLoopFixture {
protected:
    // Control keeps its state in statics and some tests change the input kind, so it is unloaded
    // here, before the base fixture's destructor runs.
    ~UpgradeTutorialsTest() override { Control::UnloadStatic(); }

    // A save a former run left: the level reached, the coins and the tutorials already behind.
    void PrepareSave(int levelIndex, int coins, bool characterTutorialFinished = false, int pistolLevel = 1) {
        Start();
        auto level = SaveController::GetSaveObject<::Lumaris::Ironpact::LevelSave>("level");
        level->WorldIndex = 0;
        level->LevelIndex = levelIndex;
        SaveController::GetSaveObject<Currency::Save>("currency:0")->SetAmount(coins);
        SaveController::GetSaveObject<TutorialBaseSave>(
            TutorialBaseSave::SaveName(TutorialID::CharacterUpgrade))
            ->isFinished = characterTutorialFinished;
        // Pistol levels count from 1 here: with the default of 1 the first purchase brings level
        // 2, and a test that passes 2 starts with the pistol already upgraded.
        SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:MyPistol")->upgradeLevel = pistolLevel;
        // The write must come before the unload, since the values set above so far live only in
        // the controller's save objects. StartGame then meets them as a stored save, not as
        // leftovers in memory.
        SaveController::Save(true, false);
        SaveController::UnloadStatic();
    }
    // The game started over the prepared save, the menu shown and its bottom panel arrived.
    void StartAtMenu() {
        StartGame("Game");
        world_.StepSeconds(1.0);
        // A failed ASSERT returns only from this helper, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop before they dereference a missing tutorial.
        ASSERT_NE(Menu()->GetCharacterUpgradeTutorial(), nullptr);
        ASSERT_NE(Menu()->GetWeaponUpgradeTutorial(), nullptr);
    }

    static UIMainMenu* Menu() { return UIController::GetPage<UIMainMenu>(); }
    static CharacterUpgradeTutorial* CharacterTutorial() { return Menu()->GetCharacterUpgradeTutorial(); }
    static WeaponUpgradeTutorial* WeaponTutorial() { return Menu()->GetWeaponUpgradeTutorial(); }
    // Lifted means that the element's direct parent is the tutorial canvas; an element deeper in
    // that canvas does not count. A null element or a canvas that does not exist gives false, so
    // the check can be used when no tutorial is showing.
    static bool IsLifted(const Engine::Component* element) {
        Engine::Canvas* canvas = TutorialCanvasController::TutorialCanvas();
        return element && canvas && element->transform()->parent() == canvas->transform();
    }
    // Uses activeInHierarchy, so a hand that is itself active under an inactive parent counts as
    // hidden, as does a missing canvas or animator.
    static bool HandShown() {
        TutorialCanvasController* canvas = TutorialCanvasController::Instance();
        return canvas && canvas->pointerAnimator &&
               canvas->pointerAnimator->gameObject()->activeInHierarchy();
    }
    // Dereferences the canvas and the hand without a check, so ask HandShown first.
    static Engine::Vector3 HandPosition() {
        return TutorialCanvasController::Instance()->pointerAnimator->transform()->position();
    }
    // The page opened from a pressed tab: the menu hides, the page slides in and reports itself open.
    void PressAndOpen(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
        world_.StepSeconds(1.5);
    }
    // The control kind turns to the gamepad. With no pad plugged in, the next frame turns it back, so
    // what follows is checked within the same frame.
    static void SwitchToGamepad() { Control::ChangeInputType(InputType::Gamepad); }
    // The middle of the element on screen, whatever its pivot.
    static Engine::Vector3 Middle(const Engine::RectTransform& rect) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and
        // (300, 100) give (200, 70). The transform's own position would shift with the pivot.
        const auto corners = rect.worldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Compares x and y only, to a hundredth of a unit; depth plays no part in where the hand
    // points.
    static void ExpectClose(const Engine::Vector3& a, const Engine::Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }
};

// One row of the character tutorial's table: the save to start from and the state expected at the
// menu. The level index counts from zero, so 1 is the second level.
struct MenuVisit {
    const char* what;
    int levelIndex;
    int coins;
    // 0 means the tutorial is waiting, 1 is STEP_TUTORIAL_ACTIVATED.
    int step;        // of the character tutorial once the menu opened
    bool tabActive;  // the character tab
    // Stands for both the tab's new parent and the visible hand, which must appear together or not
    // at all.
    bool lifted;
};

class CharacterTutorialMenuVisitTest : public UpgradeTutorialsTest,
                                       public testing::WithParamInterface<MenuVisit> {};

TEST_P(CharacterTutorialMenuVisitTest, LiftsTheCharacterTabOnlyFromTheSecondLevelWithCoinsForTheUpgrade) {
    const MenuVisit& visit = GetParam();
    PrepareSave(visit.levelIndex, visit.coins);
    ASSERT_NO_FATAL_FAILURE(StartAtMenu());
    Ironpact::CharacterTab* tab = Menu()->GetCharacterTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(CharacterTutorial()->StepNumber(), visit.step);
    EXPECT_EQ(tab->IsActive(), visit.tabActive);
    // Stays off in all three rows, even with 1000 coins, because the character tutorial is not
    // finished yet.
    EXPECT_FALSE(Menu()->WeaponTab()->IsActive());
    EXPECT_EQ(IsLifted(tab->RectTransform()), visit.lifted);
    EXPECT_EQ(HandShown(), visit.lifted);
    if (visit.lifted) {
        ExpectClose(HandPosition(), Middle(*tab->RectTransform()));
    }
    // Holds for the refused visits too: the tutorial keeps running unfinished, which is what lets
    // a later visit activate it.
    EXPECT_TRUE(CharacterTutorial()->IsRunning());
    EXPECT_FALSE(CharacterTutorial()->IsFinished());
}

// The first and last rows differ only in the level and the last two only in the coins, so each
// condition is shown to be needed by itself. The texts become test names, for which GoogleTest
// accepts just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Visits, CharacterTutorialMenuVisitTest,
    testing::Values(MenuVisit{"FirstLevelOnlyDisablesTheTabs", 0, kRich, 0, false, false},
                    MenuVisit{"SecondLevelTooPoorKeepsTheTabDisabled", 1, kPoor, 0, false, false},
                    MenuVisit{"SecondLevelWithTheCoinsLiftsAndPoints", 1, kRich, 1, true, true}),
    [](const testing::TestParamInfo<MenuVisit>& visit) { return std::string(visit.param.what); });

TEST_F(UpgradeTutorialsTest, APoorPlayerIsLedToTheTabOnALaterMenuVisitWithTheCoins) {
    PrepareSave(1, kPoor);
    ASSERT_NO_FATAL_FAILURE(StartAtMenu());
    ASSERT_EQ(CharacterTutorial()->StepNumber(), 0);
    CurrencyController::Set(CurrencyType::Coins, kRich);
    // The menu is shown again from the hide callback, so the old visit ends before the new one
    // begins. The new visit is what makes the tutorial look at the coins set above.
    UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UIMainMenu>(); });
    world_.StepSeconds(1.0);
    EXPECT_EQ(CharacterTutorial()->StepNumber(), CharacterUpgradeTutorial::STEP_TUTORIAL_ACTIVATED);
    EXPECT_TRUE(IsLifted(Menu()->GetCharacterTab()->RectTransform()));
}

// Tab, page, panel: the hand moves from the tab to the first character's upgrade button; a gamepad
// plugged in meanwhile swaps the hand for the panel's highlighted glyph, and an upgrade of any
// character ends the tutorial for good.
TEST_F(UpgradeTutorialsTest, TheCharacterTutorialLeadsFromTheTabToTheUpgradeOfAnyCharacter) {
    PrepareSave(1, kRich);
    ASSERT_NO_FATAL_FAILURE(StartAtMenu());
    CharacterTab* tab = Menu()->GetCharacterTab();
    ASSERT_EQ(CharacterTutorial()->StepNumber(), CharacterUpgradeTutorial::STEP_TUTORIAL_ACTIVATED);

    PressAndOpen(tab->Button());
    EXPECT_FALSE(IsLifted(tab->RectTransform())) << "the tab went back to the menu";
    auto* page = UIController::GetPage<UICharactersPanel>();
    ASSERT_TRUE(page->IsPageDisplayed());
    CharacterPanelUI* panel = page->GetPanel(CharacterType::Character_01);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(CharacterTutorial()->StepNumber(), CharacterUpgradeTutorial::STEP_PAGE_OPENED);
    EXPECT_TRUE(IsLifted(panel->RectTransform()));
    // Lifting takes the panel out of its strip, so a dummy object has to hold its place there or
    // the neighbouring panels would move.
    EXPECT_TRUE(TutorialCanvasController::ActiveTransformCase().dummyObject) << "the strip keeps its room";
    EXPECT_TRUE(page->GraphicRaycaster()->enabled());
    // Fatal on purpose, because HandPosition below dereferences the canvas and the hand.
    ASSERT_TRUE(HandShown());
    ExpectClose(
        HandPosition(),
        Middle(*panel->UpgradeButtonTransform()->gameObject()->GetComponent<Engine::RectTransform>()));

    // No world step may be added between here and the highlight checks, or the input kind would
    // fall back and bring the hand with it.
    SwitchToGamepad();
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(IsLifted(panel->RectTransform())) << "the same panel, lifted again";
    EXPECT_TRUE(panel->GamepadButton()->IsHighlightActive());
    // The close button gives up the gamepad focus while the tutorial leads the player, and has it
    // back once the tutorial is finished, as checked below.
    EXPECT_FALSE(page->GamepadCloseButton()->IsInFocus());

    // Upgrades the second character directly while the first one's panel is lifted, which shows
    // that the tutorial follows upgrades of any character and not presses of the lifted button.
    CharactersController::GetCharacter(CharacterType::Character_02)->UpgradeCharacter();
    EXPECT_TRUE(CharacterTutorial()->IsFinished());
    EXPECT_FALSE(TutorialCanvasController::IsActive());
    EXPECT_FALSE(IsLifted(panel->RectTransform()));
    EXPECT_FALSE(panel->GamepadButton()->IsHighlightActive());
    EXPECT_TRUE(page->GamepadCloseButton()->IsInFocus());
    // A change of input kind is what lifted the panel again above, so the same trigger is pulled
    // once more to show that it has no effect after the end.
    Control::ChangeInputType(InputType::Keyboard);
    EXPECT_FALSE(TutorialCanvasController::IsActive()) << "a finished tutorial lifts nothing again";
    EXPECT_FALSE(HandShown());
}

// Has no separate field for lifting: weaponTabActive is compared with the tab's state, its parent
// and the hand alike.
struct WeaponVisit {
    const char* what;
    int levelIndex;
    int coins;
    int step;  // of the weapon tutorial once the menu opened
    bool weaponTabActive;
};

class WeaponTutorialMenuVisitTest : public UpgradeTutorialsTest,
                                    public testing::WithParamInterface<WeaponVisit> {};

TEST_P(WeaponTutorialMenuVisitTest, LiftsTheWeaponTabFromTheThirdLevelOnceTheCharacterTutorialIsBehind) {
    const WeaponVisit& visit = GetParam();
    // The third argument marks the character tutorial as finished, and the pistol stays at level
    // 1, so the weapon tutorial still has an upgrade to teach.
    PrepareSave(visit.levelIndex, visit.coins, true);
    ASSERT_NO_FATAL_FAILURE(StartAtMenu());
    EXPECT_FALSE(CharacterTutorial()->IsRunning());
    ASSERT_TRUE(WeaponTutorial()->IsRunning());
    EXPECT_EQ(WeaponTutorial()->StepNumber(), visit.step);
    EXPECT_EQ(Menu()->WeaponTab()->IsActive(), visit.weaponTabActive);
    // The character tab stays off although its own tutorial is behind; both tabs come back when
    // the weapon tutorial ends.
    EXPECT_FALSE(Menu()->GetCharacterTab()->IsActive());
    EXPECT_EQ(IsLifted(Menu()->WeaponTab()->RectTransform()), visit.weaponTabActive);
    EXPECT_EQ(HandShown(), visit.weaponTabActive);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, WeaponTutorialMenuVisitTest,
    testing::Values(WeaponVisit{"SecondLevelKeepsBothTabsDisabled", 1, kRich, 0, false},
                    WeaponVisit{"ThirdLevelTooPoorKeepsTheTabDisabled", 2, kPoor, 0, false},
                    WeaponVisit{"ThirdLevelWithTheCoinsLiftsAndPoints", 2, kRich, 1, true}),
    [](const testing::TestParamInfo<WeaponVisit>& visit) { return std::string(visit.param.what); });

TEST_F(UpgradeTutorialsTest, TheWeaponTutorialEndsAtThePistolsUpgradeAndGivesBothTabsBack) {
    PrepareSave(2, kRich, true);
    ASSERT_NO_FATAL_FAILURE(StartAtMenu());
    WeaponTab* tab = Menu()->WeaponTab();
    PressAndOpen(tab->Button());
    auto* page = UIController::GetPage<UIWeaponPage>();
    WeaponPanelUI* panel = page->GetPanel(WeaponType::MyPistol);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(WeaponTutorial()->StepNumber(), WeaponUpgradeTutorial::STEP_PAGE_OPENED);
    EXPECT_TRUE(IsLifted(panel->RectTransform()));
    ASSERT_TRUE(HandShown());
    ExpectClose(
        HandPosition(),
        Middle(*panel->UpgradeButtonTransform()->gameObject()->GetComponent<Engine::RectTransform>()));

    SwitchToGamepad();
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(IsLifted(panel->RectTransform()));
    // Here the highlight sits on the tab's gamepad button, whereas the character tutorial
    // highlights the one on the panel.
    EXPECT_TRUE(tab->GamepadButton()->IsHighlightActive());

    // Read before the press, so that the later comparison measures this purchase alone.
    const int coins = Coins();
    panel->upgradesBuyButton->Press();
    EXPECT_TRUE(WeaponTutorial()->IsFinished());
    EXPECT_FALSE(tab->GamepadButton()->IsHighlightActive());
    EXPECT_TRUE(page->GamepadCloseButton()->IsInFocus());
    // Lets frames pass, in which the input kind returns to the keyboard because no pad is plugged
    // in. The inactive canvas checked below therefore also covers that switch after the finish.
    world_.StepSeconds(1.0);
    EXPECT_EQ(WeaponsController::GetWeaponUpgrade(WeaponType::MyPistol)->UpgradeLevel(), 2);
    EXPECT_LT(Coins(), coins);
    EXPECT_FALSE(TutorialCanvasController::IsActive()) << "nor after the keyboard came back";
    EXPECT_TRUE(tab->IsActive());
    EXPECT_TRUE(Menu()->GetCharacterTab()->IsActive());
}

TEST_F(UpgradeTutorialsTest, AnAlreadyUpgradedPistolEndsTheWeaponTutorialWhenItsPageOpens) {
    // The last argument saves the pistol at level 2. The menu does not look at that and still
    // activates the tutorial; opening the page finishes it without any purchase.
    PrepareSave(2, kRich, true, 2);
    ASSERT_NO_FATAL_FAILURE(StartAtMenu());
    ASSERT_EQ(WeaponTutorial()->StepNumber(), WeaponUpgradeTutorial::STEP_TUTORIAL_ACTIVATED);
    PressAndOpen(Menu()->WeaponTab()->Button());
    EXPECT_TRUE(WeaponTutorial()->IsFinished());
    EXPECT_FALSE(TutorialCanvasController::IsActive());
    EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace Lumaris::Ironpact
