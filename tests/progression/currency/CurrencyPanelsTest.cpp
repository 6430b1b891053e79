/*
 * Runs the balance panels against simulated time and checks when a panel appears, updates, hides
 * and is dropped by its controller. A test sets the balance, builds the panels over the
 * controller's currencies, then changes the balance and steps the world so that the delays and
 * fades can play out.
 */
#include <gtest/gtest.h>

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/currency/CurrencyFixture.h"
#include "progression/currency/CurrencyUIController.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris {
namespace {

// The pooled balance panels over the game's panel template, with a tween host for their fades and delays.
class CurrencyPanelsTest : public CurrencyFixture {
protected:
    void SetUp() override {
        Lumaris::Ironpact::GameSprites::Load();
        assets_.Load({"templates/screens/currency_panel.json"});
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(100, 10, 0);
        Start();
        StartCurrencies(CoinsEntry(0));
    }
    // TearDown runs before the fixture's destructor, so the tweens are gone before the currencies
    // and pools are unloaded.
    void TearDown() override { Tween::UnloadStatic(); }

    // The template reference and the parent are set before Init, which builds panels from them for
    // the currencies it is given.
    CurrencyUIController* StartPanels() {
        auto* parent = Engine::GameObject::Create("Panels");
        parent->AddComponent<Engine::RectTransform>();
        auto* controller = parent->AddComponent<CurrencyUIController>();
        controller->panelObject = Engine::RecordRef<Engine::ObjectTemplate>("currency_panel", &assets_);
        controller->parentTrasnform = parent->transform();
        controller->Init(CurrencyController::Currencies());
        return controller;
    }
};

TEST_F(CurrencyPanelsTest, APanelAtZeroHidesAfterFiveSecondsUnlessTheBalanceComesBack) {
    CurrencyController::Set(CurrencyType::Coins, 10);
    CurrencyUIController* panels = StartPanels();
    CurrencyUI* coins = panels->GetCurrencyUI(CurrencyType::Coins);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->text->text(), "10");
    EXPECT_FLOAT_EQ(coins->GetComponent<Engine::RectTransform>()->sizeDelta().x, 215.0f);

    // The balance reaches zero at 0 s and comes back at 4 s. Stepping to 7 s passes the five
    // second mark, so a hide that was still pending would show here.
    CurrencyController::Substract(CurrencyType::Coins, 10);
    world_.StepSeconds(4.0);
    CurrencyController::Add(CurrencyType::Coins, 1500);
    world_.StepSeconds(3.0);
    EXPECT_TRUE(coins->IsVisible()) << "the balance came back before the hide";
    EXPECT_EQ(coins->text->text(), "1.5K");

    CurrencyController::Set(CurrencyType::Coins, 0);
    // The new wait is checked from both sides: the panel is still held at 4.8 s and dropped by 5.8
    // s. The coins pointer is read after that, which relies on the panel going back to its pool
    // and not being destroyed.
    world_.StepSeconds(4.8);
    EXPECT_TRUE(panels->HasPanel(CurrencyType::Coins));
    world_.StepSeconds(1.0);
    EXPECT_FALSE(panels->HasPanel(CurrencyType::Coins)) << "forgotten once hidden";
    world_.StepSeconds(1.0);
    EXPECT_FALSE(coins->IsVisible()) << "faded and folded away";
}

// Disabling outlasts later changes: neither a rising balance nor a direct ActivateCurrency call,
// which returns null, brings the panel back.
TEST_F(CurrencyPanelsTest, ADisabledCurrencyGetsNoPanelAgain) {
    CurrencyController::Set(CurrencyType::Coins, 10);
    CurrencyUIController* panels = StartPanels();
    panels->DisableCurrency(CurrencyType::Coins);
    EXPECT_FALSE(panels->HasPanel(CurrencyType::Coins));
    CurrencyController::Add(CurrencyType::Coins, 5);
    EXPECT_EQ(panels->ActivateCurrency(CurrencyType::Coins), nullptr);
    EXPECT_FALSE(panels->HasPanel(CurrencyType::Coins));
}

}  // namespace
}  // namespace Lumaris
