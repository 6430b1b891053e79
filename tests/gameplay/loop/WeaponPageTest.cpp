/*
 * Drives the weapon page of a started game through pad presses, direct button calls and changes to
 * levels, cards and coins, then checks the selection, the panel texts, the sounds and the general
 * power number. Weapons are addressed by panel index, and an upgrade level of 0 means locked. The
 * fixture starts the game and a loopback audio device in its constructor, so a test begins on the
 * main menu and opens the page itself. The last suite uses the plain game fixture instead, because
 * it has to size the window before the game starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/render/Window.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "presentation/audio/AudioController.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/UIGeneralPowerIndicator.h"
#include "progression/upgradepages/UIWeaponPage.h"
#include "progression/upgradepages/WeaponTab.h"
#include "support/AudioSignal.h"

namespace Lumaris::Ironpact {
namespace {

// The shipped weapon page of the game scene over the shipped weapons: the pistol (index 0) starts
// unlocked at level 1, the others locked; AK-47 (index 3) unlocks at 10 cards.
constexpr int PISTOL = 0;
constexpr int MICRO_GUN = 1;
constexpr int AK47 = 3;
constexpr int LAST = 7;

class WeaponPageTest : public GameLoopFixture {
protected:
    // The audio controller is handed the address of clips_, a member of this fixture, so it must
    // be unloaded before the members are destroyed. The destructor body does that.
    WeaponPageTest() {
        StartGame();
        Engine::AudioDevice::OpenLoopback();
        clips_.buttonSound = Engine::AudioClip::FromPcm("button", AudioSignal::Tone(880.0f, 1.0f));
        AudioController::Init(&clips_, 4);
    }
    // The pad goes before the input system it feeds, and the audio controller before the device it
    // plays on. In tests that never attach a pad, pad_ is null and the reset does nothing.
    ~WeaponPageTest() override {
        pad_.reset();
        Engine::Input::Shutdown();
        AudioController::UnloadStatic();
        Engine::AudioDevice::Close();
    }

    static UIWeaponPage* Page() { return UIController::GetPage<UIWeaponPage>(); }
    static WeaponPanelUI* Panel(int index) { return Page()->Panels().at(static_cast<std::size_t>(index)); }
    // Level 0 locks the weapon and 1 is its first unlocked level. The page is refreshed by hand
    // after the level is written, so that its panels show the new state.
    static void SetLevel(int index, int level) {
        Panel(index)->Upgrade()->SetUpgradeLevel(level);
        Page()->UpdateUI();
    }
    // The count includes stage 0, the locked one, so the highest level is one less: 11 stages
    // would end at level 10.
    static int LastLevel(int index) { return Panel(index)->Upgrade()->UpgradesCount() - 1; }
    // The next stage is dereferenced without a check, so this may only be asked for a weapon below
    // its last level.
    static int NextPrice(int index) { return Panel(index)->Upgrade()->NextStage()->Price(); }
    static bool Active(const Engine::GameObject* object) { return object && object->activeSelf(); }
    // Several tags can be on at once as bits of one value, so the weapons bit is masked out and
    // not compared as a whole.
    static bool WeaponsTagActive() {
        return (UIGamepadButton::ActiveButtonTags() & UIGamepadButtonTag::Weapons) !=
               UIGamepadButtonTag::None;
    }

    // The menu is hidden first, as when the player changes pages. One second is enough for the
    // show to end: the page reports itself open between 0.85 and 0.95 s.
    void OpenPage() {
        UIController::HidePage<UIMainMenu>();
        UIController::ShowPage<UIWeaponPage>();
        world_.StepSeconds(1.0);
    }
    // Counts the sources playing at this very moment, so a test has to read it right after the
    // action, before a short sound can end.
    int PlayingSources() const {
        int playing = 0;
        for (const AudioSourceCase& sourceCase : AudioController::AudioSourcesPool()) {
            playing += sourceCase.IsPlaying() ? 1 : 0;
        }
        return playing;
    }

    // Must run before the first Press, which uses pad_ unchecked. One input frame passes with no
    // button held, so the first press starts from a released state.
    void AttachPad() {
        Engine::Input::Init();
        pad_ = std::make_unique<Engine::VirtualGamepad>();
        NextInputFrame();
    }
    // The virtual pad is updated before the input frame begins, so a button set just before is
    // part of that same frame.
    static void NextInputFrame() {
        Engine::VirtualGamepad::Update();
        Engine::Input::BeginFrame();
    }
    // One press of a pad button, seen by the page in the frame it went down.
    void Press(Engine::GamepadButton button) {
        // The release gets a frame of its own. Without it, a second Press of the same button would
        // look like one long hold and not like a new press.
        pad_->SetButton(button, true);
        NextInputFrame();
        Page()->Update();
        pad_->SetButton(button, false);
        NextInputFrame();
    }

    AudioClips clips_;
    std::unique_ptr<Engine::VirtualGamepad> pad_;
};

TEST_F(WeaponPageTest, TheDPadMovesOnlyToAnUnlockedNeighbourAndStopsAtTheEnds) {
    struct Case {
        const char* what;
        std::vector<int> unlocked;
        int selected;
        Engine::GamepadButton button;
        int expected;
    };
    using Engine::GamepadButton;
    const std::vector<Case> cases = {
        {"left on the first panel", {PISTOL, MICRO_GUN}, PISTOL, GamepadButton::DPadLeft, PISTOL},
        {"right to an unlocked neighbour", {PISTOL, MICRO_GUN}, PISTOL, GamepadButton::DPadRight, MICRO_GUN},
        {"left to an unlocked neighbour", {PISTOL, MICRO_GUN}, MICRO_GUN, GamepadButton::DPadLeft, PISTOL},
        {"right onto a locked neighbour",
         {PISTOL, MICRO_GUN},
         MICRO_GUN,
         GamepadButton::DPadRight,
         MICRO_GUN},
        {"left onto a locked neighbour", {PISTOL, AK47}, AK47, GamepadButton::DPadLeft, AK47},
        {"right on the last panel", {PISTOL, LAST}, LAST, GamepadButton::DPadRight, LAST},
    };
    AttachPad();
    OpenPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every weapon is locked again before each case, the pistol included, so unlocks of an
        // earlier case cannot open a neighbour here.
        for (int index = 0; index <= LAST; ++index) {
            SetLevel(index, 0);
        }
        for (int index : c.unlocked) {
            SetLevel(index, 1);
        }
        // The starting weapon is selected after the levels are set. With the pistol and the AK-47
        // unlocked and index 3 selected, left meets the locked index 2 and stays on 3; it does not
        // skip on to the pistol at 0.
        WeaponsController::OnWeaponSelected(c.selected);
        Press(c.button);
        EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), c.expected);
        EXPECT_TRUE(Active(Panel(c.expected)->selectionImage->gameObject()));
    }
}

TEST_F(WeaponPageTest, ANegativeSavedSelectionCountsAsTheFirstPanel) {
    // The index is written before the page opens, so the page meets the negative value while it is
    // being shown.
    WeaponsController::SetSelectedWeaponIndex(-1);
    OpenPage();
    EXPECT_EQ(Page()->SelectedIndex(), PISTOL);
    EXPECT_FLOAT_EQ(Panel(PISTOL)->transform()->localScale().x, 1.0f);
}

TEST_F(WeaponPageTest, AMoveScrollsTheStripToPutTheTargetInTheSecondSlot) {
    AttachPad();
    // Indices 1 and 2 are both unlocked, so the two presses below go from 0 to 1 and then to 2.
    SetLevel(MICRO_GUN, 1);
    SetLevel(2, 1);
    OpenPage();
    const Engine::RectTransform* content = Page()->scrollView->content.Get();
    const float contentWidth = content->rect().width;
    Press(Engine::GamepadButton::DPadRight);
    Press(Engine::GamepadButton::DPadRight);
    const float x = Panel(2)->RectTransform()->anchoredPosition().x;
    // Taking one element's width and the side offset from the target's position leaves room for
    // exactly one panel to its left. A target near the start gives a negative offset, which is
    // clamped to 0 so that the strip stays put. The result is negated because the content moves
    // left to show panels further right.
    const float offset =
        x - WeaponUpgradesPage::SCROLL_ELEMENT_WIDTH - WeaponUpgradesPage::SCROLL_SIDE_OFFSET;
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -std::min(std::max(offset, 0.0f), contentWidth));
}

TEST_F(WeaponPageTest, APanelShowsTheCardsOfALockedWeaponAndTheStateOfAnUnlockedOne) {
    // Three weapons are put into the three states a panel can show: locked with 3 of 10 cards,
    // unlocked at level 1, and at the last level.
    Page()->Panels().at(AK47)->Data()->AddCards(3);
    SetLevel(MICRO_GUN, 1);
    SetLevel(2, LastLevel(2));
    OpenPage();

    const WeaponPanelUI* locked = Panel(AK47);
    EXPECT_TRUE(Active(locked->lockedStateObject.Get()));
    EXPECT_FALSE(Active(locked->upgradeStateObject.Get()));
    EXPECT_FLOAT_EQ(locked->cardsFillImage->fillAmount(), 0.3f);
    EXPECT_EQ(locked->cardsAmountText->text(), "3/10");
    EXPECT_FALSE(Active(locked->powerObject.Get()));

    const WeaponPanelUI* unlocked = Panel(MICRO_GUN);
    EXPECT_FALSE(Active(unlocked->lockedStateObject.Get()));
    EXPECT_EQ(unlocked->levelText->text(), "LEVEL 1");
    // The button shows the price of the stage to be bought, while the power text below shows the
    // stage already owned.
    EXPECT_EQ(unlocked->upgradesBuyButtonText->text(), std::to_string(NextPrice(MICRO_GUN)));
    EXPECT_TRUE(Active(unlocked->upgradesBuyButton->gameObject()));
    EXPECT_FALSE(Active(unlocked->upgradesMaxObject.Get()));
    EXPECT_EQ(unlocked->powerText->text(), std::to_string(unlocked->Upgrade()->CurrentStage()->Power()));

    const WeaponPanelUI* maxed = Panel(2);
    // With no next stage there is no price, so the text takes its place and the buy button is
    // hidden.
    EXPECT_EQ(maxed->upgradePriceText->text(), "MAXED OUT");
    EXPECT_FALSE(Active(maxed->upgradesBuyButton->gameObject()));
    EXPECT_TRUE(Active(maxed->upgradesMaxObject.Get()));
    EXPECT_EQ(maxed->levelText->text(), "LEVEL " + std::to_string(LastLevel(2)));
    EXPECT_FALSE(maxed->IsNextUpgradeCanBePurchased());
}

TEST_F(WeaponPageTest, TappingTheSelectedWeaponIsSilentButRefreshesThePower) {
    SetLevel(MICRO_GUN, 1);
    OpenPage();
    // Sounds from opening the page get time to end. The assertion then makes sure the counts below
    // start from zero.
    world_.StepSeconds(1.0);
    ASSERT_EQ(PlayingSources(), 0);
    Engine::Text* power = UIGeneralPowerIndicator::Instance()->text.Get();
    // The marker can only give way to the power value if Select writes the text again, even though
    // the selection itself does not change.
    power->SetText("stale");

    Panel(PISTOL)->Select();
    EXPECT_EQ(PlayingSources(), 0);
    EXPECT_EQ(power->text(), std::to_string(BalanceController::CurrentGeneralPower()));

    // Selecting another weapon does play the click, which shows that the silence above comes from
    // the repeated selection and not from missing sound.
    Panel(MICRO_GUN)->Select();
    EXPECT_EQ(PlayingSources(), 1);
    EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), MICRO_GUN);
}

TEST_F(WeaponPageTest, UpgradingAnUnselectedWeaponSelectsItBeforeTheUpgrade) {
    SetLevel(MICRO_GUN, 1);
    OpenPage();
    const int price = NextPrice(MICRO_GUN);
    // The surplus of 5 is what must remain, so the check on the coins proves that exactly the
    // price was taken, and once.
    CurrencyController::Set(CurrencyType::Coins, price + 5);
    // No weapon has index -1, so this value would show that the event never fired. The handler
    // stores the selection at the moment of the upgrade, because reading it afterwards could not
    // tell which came first.
    int selectedWhenUpgraded = -1;
    const int token = WeaponsController::OnWeaponUpgraded.Add(
        [&selectedWhenUpgraded] { selectedWhenUpgraded = WeaponsController::SelectedWeaponIndex(); });

    Panel(MICRO_GUN)->UpgradeButton();
    WeaponsController::OnWeaponUpgraded.Remove(token);

    EXPECT_EQ(selectedWhenUpgraded, MICRO_GUN);
    EXPECT_EQ(Panel(MICRO_GUN)->Upgrade()->UpgradeLevel(), 2);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Panel(MICRO_GUN)->levelText->text(), "LEVEL 2");
}

// A locked weapon's next stage is its unlock, priced in cards; a maxed one has none to buy.
TEST_F(WeaponPageTest, TheBuyButtonDoesNothingForALockedAMaxedOrAnUnaffordableWeapon) {
    struct Case {
        const char* what;
        int index;
        int level;
        int coins;
    };
    // A level of -1 stands for the weapon's last level and coins of -1 for one less than its next
    // price, as both depend on the weapon's data.
    const std::vector<Case> cases = {
        {"locked, with coins for its card price", AK47, 0, 100000},
        {"maxed out, with coins", 2, -1, 100000},
        {"unlocked, one coin short", MICRO_GUN, 1, -1},
    };
    OpenPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int level = c.level < 0 ? LastLevel(c.index) : c.level;
        SetLevel(c.index, level);
        // The level has to be set before this line, since the next price depends on it. The maxed
        // case brings its own coins, so it never asks for a next stage it does not have.
        const int coins = c.coins < 0 ? NextPrice(c.index) - 1 : c.coins;
        CurrencyController::Set(CurrencyType::Coins, coins);
        // The pistol is selected again each time, so a refused purchase that still moved the
        // selection to its weapon would be noticed.
        WeaponsController::OnWeaponSelected(PISTOL);

        Panel(c.index)->UpgradeButton();

        EXPECT_EQ(Panel(c.index)->Upgrade()->UpgradeLevel(), level);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), PISTOL);
    }
}

// After an upgrade the arrow shows at once, the number changes half-way and the arrow goes at the end.
TEST_F(WeaponPageTest, ThePowerPulsesWithTheArrowAndChangesHalfWay) {
    OpenPage();
    UIGeneralPowerIndicator* indicator = UIGeneralPowerIndicator::Instance();
    // The placeholder makes the moment of the change visible, as the power itself is the same
    // before and after.
    indicator->text->SetText("old");
    const std::string power = std::to_string(BalanceController::CurrentGeneralPower());
    // Times count from the start of the pulse. A null text stands for the current power, and grown
    // means a scale above 1.1.
    struct Moment {
        double at;
        bool arrow;
        const char* text;
        bool grown;
    };
    // The moments lie on both sides of each change: the number switches between 0.45 and 0.55 s,
    // and the arrow goes between 0.95 and 1.1 s. The text is large around the middle and almost
    // back to its size at 0.95 s.
    const std::vector<Moment> timeline = {
        {0.0, true, "old", false},    {0.45, true, "old", true},    {0.55, true, nullptr, true},
        {0.95, true, nullptr, false}, {1.1, false, nullptr, false},
    };
    UIGeneralPowerIndicator::UpdateText(true);
    double now = 0.0;
    for (const Moment& moment : timeline) {
        SCOPED_TRACE(moment.at);
        // Only the difference to the previous moment is stepped, for example 0.1 s from 0.45 to
        // 0.55.
        world_.StepSeconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(Active(indicator->arrowImage->gameObject()), moment.arrow);
        EXPECT_EQ(indicator->text->text(), moment.text ? moment.text : power);
        EXPECT_EQ(indicator->text->transform()->localScale().x > 1.1f, moment.grown);
    }
}

TEST_F(WeaponPageTest, ThePageReportsItselfOpenAfterItsShowAndClosedAtOnce) {
    int opened = 0;
    const int token = UIController::PageOpened.Add(
        [&opened](UIPage* page, std::type_index) { opened += page == Page() ? 1 : 0; });
    // All tags are cleared first, so the weapons tag can only be on later because this page's show
    // switched it on.
    UIGamepadButton::DisableAllTags();
    UIController::HidePage<UIMainMenu>();
    UIController::ShowPage<UIWeaponPage>();
    // At 0.85 s the page is visible but not yet reported as open; 0.1 s later it is.
    world_.StepSeconds(0.85);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(WeaponsTagActive());
    world_.StepSeconds(0.1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(WeaponsTagActive());
    UIController::PageOpened.Remove(token);

    bool closed = false;
    // No time is stepped before the checks, so the callback has to run inside HidePage itself.
    UIController::HidePage<UIWeaponPage>([&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Page()->Canvas()->enabled());
}

TEST_F(WeaponPageTest, CurrencyChangesReachThePageOnlyWhileItIsShown) {
    const Currency& coins = CurrencyController::GetCurrency(CurrencyType::Coins);
    // Other listeners may be subscribed already, so the test compares with this count and not with
    // zero.
    const int before = coins.OnCurrencyChanged.Count();
    OpenPage();
    EXPECT_EQ(coins.OnCurrencyChanged.Count(), before + 1);
    UIController::ShowPage<UIWeaponPage>();  // a second show does not subscribe twice
    EXPECT_EQ(coins.OnCurrencyChanged.Count(), before + 1);
    UIController::HidePage<UIWeaponPage>();
    EXPECT_EQ(coins.OnCurrencyChanged.Count(), before);
}

TEST_F(WeaponPageTest, TheWeaponsTabCallsWhenAnUpgradeIsAffordableAndOpensThePage) {
    WeaponTab* tab = UIController::GetPage<UIMainMenu>()->WeaponTab();
    ASSERT_NE(tab, nullptr);
    struct Case {
        int coins;
        bool notification;
    };
    // Having exactly the price already counts as affordable. The pistol is the weapon to afford,
    // as it is the one that starts unlocked.
    for (const Case c : {Case{0, false}, Case{NextPrice(PISTOL), true}}) {
        SCOPED_TRACE(c.coins);
        CurrencyController::Set(CurrencyType::Coins, c.coins);
        // The menu is hidden and shown again after the coins are set, so each case checks the tab
        // as a fresh show leaves it.
        UIController::HidePage<UIMainMenu>();
        UIController::ShowPage<UIMainMenu>();
        world_.StepSeconds(0.7);
        EXPECT_EQ(Active(tab->notificationObject.Get()), c.notification);
        EXPECT_EQ(tab->IsBobbing(), c.notification);
        EXPECT_EQ(tab->tabImage->color() == tab->notificationColor, c.notification);
    }

    tab->Button()->Press();
    world_.StepSeconds(1.0);
    EXPECT_TRUE(Displayed<UIWeaponPage>());
    EXPECT_FALSE(Displayed<UIMainMenu>());

    Page()->backButton->Press();
    world_.StepSeconds(0.5);
    EXPECT_FALSE(Displayed<UIWeaponPage>());
    EXPECT_TRUE(Displayed<UIMainMenu>());
}

// WeaponPageTest starts the game in its constructor, too early for a test body to choose the
// window's shape. This suite therefore builds on the plain fixture and calls StartGame itself.
class WeaponPageShapeTest : public GameLoopFixture, public testing::WithParamInterface<bool> {};

// A tablet's (wider than tall) background is 60 units taller than a phone's.
TEST_P(WeaponPageShapeTest, TheBackgroundIsTallerOnATablet) {
    const bool tablet = GetParam();
    Engine::Window::SetSize(tablet ? 1280 : 720, tablet ? 720 : 1280);
    StartGame();
    // The usual size is put back for the tests that follow. The phone case still expects IsTablet
    // to be false in this wide window, so the shape has to be settled during the start and not
    // read from the window later.
    Engine::Window::SetSize(1280, 720);
    const auto* page = UIController::GetPage<UIWeaponPage>();
    EXPECT_EQ(UIController::IsTablet(), tablet);
    EXPECT_FLOAT_EQ(page->backgroundPanelRectTransform->sizeDelta().y, tablet ? 1620.0f : 1560.0f);
}
// Bool supplies false and true, so the test runs once as a phone and once as a tablet.
INSTANTIATE_TEST_SUITE_P(Shapes, WeaponPageShapeTest, testing::Bool());

}  // namespace
}  // namespace Lumaris::Ironpact
