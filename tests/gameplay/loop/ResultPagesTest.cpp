/*
 * Checks the timing of the level-complete and game-over pages by stepping the simulated clock to
 * just before and just after each moment at which something should change. The tests note a start
 * time, and StepTo advances the world relative to it, so no real waiting is involved. The fixtures
 * build on one another: the game-over fixture adds a death that ends on its page, and the coin
 * revive runs on top of that with different balances. Buttons are pressed both too early and
 * twice, to show that only a press at the right time counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "gameplay/cards/DroppedCardPanel.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "gameplay/weapons/WeaponData.h"
#include "gameplay/weapons/WeaponsController.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {
namespace {

class ResultPagesTest : public GameLoopFixture {
protected:
    // PageClosed is shared by the whole program and the listener captures this fixture, so it must
    // be removed before the fixture is destroyed.
    void TearDown() override { UIController::PageClosed.Remove(closedToken_); }
    UIComplete* ShowComplete(std::vector<int> cards) {
        auto* page = UIController::GetPage<UIComplete>();
        // The data goes in before the page is shown. The 5 is the money and the 20 the experience,
        // which the page later shows as "+05" and "+20".
        page->SetData(1, 1, 5, 20, std::move(cards));
        UIController::ShowPage<UIComplete>();
        return page;
    }
    // Steps to `seconds` after the page began to show (counted from `start`).
    void StepTo(double start, double seconds) {
        // Stops on the first frame at or past the wanted time, so it can overshoot by up to a
        // frame. The checks keep about 0.05 s away from each limit for that reason. A time already
        // passed adds no step, so calls must go forward.
        while (world_.Now() - start < seconds) {
            world_.Step();
        }
    }
    void CountClosings() {
        closedToken_ = UIController::PageClosed.Add([this](UIPage*, std::type_index type) {
            // Other pages close too while a test runs; only the complete page is counted.
            if (type == typeid(UIComplete)) {
                ++completeClosings_;
            }
        });
    }
    static float CardAlpha(const Engine::Ref<Engine::GameObject>& card) {
        return card->GetComponent<DroppedCardPanel>()->CanvasGroup()->alpha();
    }
    static bool Interactable(const Engine::Ref<Engine::Button>& button) { return button->IsInteractable(); }

    int closedToken_ = -1;
    int completeClosings_ = 0;
};

TEST(ResultPagesPlusTextTest, CountsShowAtLeastTwoRoundedDigits) {
    // Short numbers are padded to two digits and longer ones stay whole. 4.6 goes up to 5 but 2.5
    // gives 2, so a half is not simply rounded up.
    const std::pair<float, const char*> cases[] = {{0.0f, "+00"}, {5.0f, "+05"},  {4.6f, "+05"},
                                                   {2.5f, "+02"}, {12.0f, "+12"}, {150.0f, "+150"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UIComplete::PlusText(value), text) << value;
    }
}

// Cards [A, B, A] deal two panels, A first, fading in from 0.45 s and 0.55 s; the panel grows for them and
// continue waits for the 1.1 s open delay.
TEST_F(ResultPagesTest, RepeatedCardsDealOnePanelPerWeaponInFirstSeenOrder) {
    StartGame();
    const int a = static_cast<int>(WeaponType::MyMiniGun);
    const int b = static_cast<int>(WeaponType::M4Gun);
    const double start = world_.Now();
    UIComplete* page = ShowComplete({a, b, a});
    // Three cards but two different weapons, hence two panels. The assert also guards the indexing
    // below.
    ASSERT_EQ(page->ShownCards().size(), 2u);
    auto* first = page->ShownCards()[0]->GetComponent<DroppedCardPanel>();
    EXPECT_EQ(first->titleText->text(), WeaponsController::GetWeaponData(static_cast<WeaponType>(a))->Name());
    StepTo(start, 0.15);
    EXPECT_EQ(page->moneyGainedText->text(), "0") << "counting begins at 0.2 s";
    StepTo(start, 0.44);
    EXPECT_FLOAT_EQ(CardAlpha(page->ShownCards()[0]), 0.0f);
    StepTo(start, 0.5);
    EXPECT_GT(CardAlpha(page->ShownCards()[0]), 0.0f);
    EXPECT_FLOAT_EQ(CardAlpha(page->ShownCards()[1]), 0.0f);
    StepTo(start, 0.6);
    EXPECT_GT(CardAlpha(page->ShownCards()[1]), 0.0f);
    // 1.05 s and 1.15 s lie on either side of the 1.1 s delay; the button may not open early only
    // because the cards are already visible.
    StepTo(start, 1.05);
    EXPECT_FALSE(Interactable(page->continueButton));
    StepTo(start, 1.15);
    EXPECT_TRUE(Interactable(page->continueButton));
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y, 815.0f);
    EXPECT_EQ(page->moneyGainedText->text(), "+05");
    EXPECT_EQ(page->experienceGainedText->text(), "+20");
    EXPECT_EQ(page->levelText->text(), "LEVEL 1-1");
}

TEST_F(ResultPagesTest, WithoutCardsContinueOpensAt0_7SecondsAndThePanelStaysLow) {
    StartGame();
    const double start = world_.Now();
    UIComplete* page = ShowComplete({});
    // Without cards the delay is 0.7 s instead of 1.1 s, and these two steps bracket it.
    StepTo(start, 0.65);
    EXPECT_FALSE(Interactable(page->continueButton));
    StepTo(start, 0.75);
    EXPECT_TRUE(Interactable(page->continueButton));
    EXPECT_TRUE(page->ShownCards().empty());
    // The same panel is 815 high when cards are dealt.
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y, 335.0f);
}

TEST_F(ResultPagesTest, ASecondTapOnContinueDoesNothing) {
    StartGame();
    CountClosings();
    UIComplete* page = ShowComplete({});
    // Past the 0.7 s delay, so the first press below is one that counts.
    world_.StepSeconds(1.0);
    page->continueButton->Press();
    // The second press falls in the same frame as the first, before the world has stepped and the
    // page could begin to close.
    page->continueButton->Press();
    world_.Step();
    // Calling the handler directly goes round the button and its interactable state, so the page
    // itself has to ignore the repeat.
    page->OnContinueButtonClicked();
    // Long enough for a second closing to be counted if one had been set off.
    world_.StepSeconds(1.5);
    EXPECT_EQ(completeClosings_, 1);
    EXPECT_FALSE(Displayed<UIComplete>());
}

class GameOverPageTest : public ResultPagesTest {
protected:
    // Dies in the first level; returns the time the game-over page began to show.
    double Die() {
        // Index 1 is the level shown as "AREA 1-2", which the continue test expects to find again
        // on the menu.
        SaveLevel(0, 1);
        StartGame();
        Play();
        Character()->Die();
        while (!Displayed<UIGameOver>()) {
            world_.Step();
        }
        // The loop notices the page only after the step that showed it, so one frame is taken off
        // to get back to the beginning of that step.
        return world_.Now() - world_.FrameDelta();
    }
    static UIGameOver* Page() { return UIController::GetPage<UIGameOver>(); }
    static Engine::Button* Revive() { return Page()->reviveButton->Button(); }
};

// Continue is dead for the first 3.5 s (the tap text fades in after 3 s); revive works once the
// background has faded in, at 0.5 s.
TEST_F(GameOverPageTest, ContinueWaitsThreeAndAHalfSecondsAndReviveHalfASecond) {
    const double start = Die();
    StepTo(start, 0.45);
    EXPECT_FALSE(Revive()->IsInteractable());
    StepTo(start, 0.55);
    EXPECT_TRUE(Revive()->IsInteractable());
    StepTo(start, 3.4);
    EXPECT_FALSE(Page()->continueButton->IsInteractable());
    // This press goes to a button that is not interactable yet. The page must still be up a step
    // later, so an early tap neither acts nor is remembered.
    Page()->continueButton->Press();
    world_.Step();
    EXPECT_TRUE(Displayed<UIGameOver>()) << "a tap before 3.5 s is ignored";
    StepTo(start, 3.55);
    EXPECT_TRUE(Page()->continueButton->IsInteractable());
    Page()->continueButton->Press();
    world_.StepSeconds(1.0);
    EXPECT_TRUE(Displayed<UIMainMenu>());
    // Continue replays the level that was lost; the save has not moved on.
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
}

// With a pad the continue shows its glyph once continue works, and the pad's button then replays.
TEST_F(GameOverPageTest, WithAPadContinueShowsItsGlyphOnceItWorksAndThePadButtonReplays) {
    // Ties input to the scope, so Shutdown also runs when an assert leaves the test early. It is
    // declared before the pad and is therefore destroyed after it.
    struct PadInput {
        PadInput() { Engine::Input::Init(); }
        ~PadInput() { Engine::Input::Shutdown(); }
    } input;
    Engine::VirtualGamepad pad;
    Engine::VirtualGamepad::Update();
    const double start = Die();
    // Switched only after the death, when the page is already up, so the page has to follow a
    // change of input while it is shown.
    Control::ChangeInputType(InputType::Gamepad);
    UIGamepadButton* gamepadButton = Page()->tapToContinueGamepadButton.Get();
    ASSERT_NE(gamepadButton, nullptr);
    // The pad button sits on the same object as continue, which is how one control serves both
    // kinds of input.
    ASSERT_EQ(gamepadButton->gameObject(), Page()->continueButton->gameObject());
    Engine::GameObject* glyph = gamepadButton->gamepadButtonIcon->gameObject();
    StepTo(start, 3.4);
    EXPECT_FALSE(glyph->activeInHierarchy()) << "no glyph while continue does nothing";
    StepTo(start, 3.55);
    EXPECT_TRUE(glyph->activeInHierarchy());
    // The button is held for exactly one world step and then released. Each change needs an Update
    // before the game steps, or the step would run on the old pad state.
    pad.SetButton(Engine::GamepadButton::A, true);
    Engine::VirtualGamepad::Update();
    world_.Step();
    pad.SetButton(Engine::GamepadButton::A, false);
    Engine::VirtualGamepad::Update();
    world_.StepSeconds(1.0);
    EXPECT_TRUE(Displayed<UIMainMenu>());
    EXPECT_FALSE(glyph->activeInHierarchy());
}

// The parameter is the number of coins the player owns when the revive is pressed.
class CurrencyReviveTest : public GameOverPageTest, public testing::WithParamInterface<int> {};

// Paying with coins: too few coins replay the level, as a revive that was not paid does; enough coins
// pay the price and go back into the room.
TEST_P(CurrencyReviveTest, RevivesWhenPaidAndReplaysWhenNot) {
    const int coins = GetParam();
    // Rewarded video is switched off before the ads start, which leaves coins as the way to pay.
    adsSettings_.adsSettings.rewardedVideoType = AdProvider::Disable;
    StartAds();
    const double start = Die();
    // Set after the death, so anything picked up during play is overwritten and the balance is
    // exactly the parameter.
    CurrencyController::Set(CurrencyType::Coins, coins);
    EXPECT_EQ(Page()->reviveButton->currencyText->text(), "50");
    // Past the half second after which revive can be pressed.
    StepTo(start, 0.6);
    Revive()->Press();
    world_.StepSeconds(1.0);
    const bool paid = coins >= 50;
    EXPECT_EQ(Displayed<UIGame>(), paid);
    EXPECT_EQ(Displayed<UIMainMenu>(), !paid);
    // 50 coins pay the price of 50 and leave 0; 49 are not enough and stay 49.
    EXPECT_EQ(Coins(), paid ? 0 : coins);
}

// One coin short and the exact price, the two values on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Balances, CurrencyReviveTest, testing::Values(49, 50));

}  // namespace
}  // namespace Lumaris::Ironpact
