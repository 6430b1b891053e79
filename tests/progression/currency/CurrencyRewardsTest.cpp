/*
 * Covers the ways coins are spent and paid out through components: a priced button, an offer that
 * joins a price to a reward, a reward on its own and a plain balance display. The components are
 * wired by hand and act on the one static controller, so the coin balance is the main result
 * checked. Where a component reads its fields on waking, its object is kept inactive until those
 * fields are set.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/floating/FloatingCloud.h"
#include "progression/currency/CurrencyFixture.h"
#include "progression/currency/CurrencyReward.h"
#include "progression/currency/CurrencyRewardsHolder.h"
#include "progression/currency/CurrencyUIPanelSimple.h"
#include "progression/currency/UICurrencyButton.h"

namespace Lumaris {
namespace {

class CurrencyRewardsTest : public CurrencyFixture {
protected:
    // The balance starts at zero, so a test sets the coins it needs before it buys.
    void SetUp() override {
        Start();
        StartCurrencies(CoinsEntry(0));
    }
    static int Coins() { return CurrencyController::Get(CurrencyType::Coins); }

    // A priced button with its text-and-icon group, made inactive so it can be set up before it wakes.
    static UICurrencyButton* MakeButton(Engine::GameObject* object) {
        auto* button = object->AddComponent<UICurrencyButton>();
        button->button = object->AddComponent<Engine::Button>();
        button->buttonImage = object->AddComponent<Engine::Image>();
        button->textAndIconCanvasGroup = object->AddComponent<Engine::CanvasGroup>();
        button->disabledButtonColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        return button;
    }

    // An offer of 30 coins for 100 coins, saved under "CurrencyProduct_chest".
    CurrencyRewardsHolder* MakeOffer(bool disableAfterPurchase) {
        Engine::GameObject* object = Engine::GameObject::Create("Offer");
        // The object stays inactive while the reward and the holder get their fields.
        // SetActive(true) below wakes them with the price, the save name and the button in place.
        object->SetActive(false);
        auto* reward = object->AddComponent<CurrencyReward>();
        reward->currencies.push_back({CurrencyType::Coins, 30, {}, {}, "x{0}", false});
        auto* holder = object->AddComponent<CurrencyRewardsHolder>();
        holder->rewardID = "chest";
        holder->price = CurrencyPrice(CurrencyType::Coins, 100);
        holder->disableAfterPurchase = disableAfterPurchase;
        Engine::GameObject* buttonObject = Engine::GameObject::Create("Buy");
        holder->currencyButton = MakeButton(buttonObject);
        object->SetActive(true);
        return holder;
    }
};

// AmountText needs no controller, so this runs without the fixture. The number is shortened first
// if asked, then put in place of {0}: 1500 becomes 1.5K and then x1.5K. An empty format gives the
// number alone.
TEST(CurrencyRewardTextTest, AmountsFollowTheFormatAndTheNumberSetting) {
    struct Case {
        int amount;
        std::string format;
        bool formatTheNumber;
        std::string text;
    };
    const Case cases[] = {
        {1500, "x{0}", true, "x1.5K"},     {1500, "", true, "1.5K"}, {1500, "x{0}", false, "x1500"},
        {7, "{0} coins", true, "7 coins"}, {0, "x{0}", false, "x0"},
    };
    for (const Case& c : cases) {
        const CurrencyReward::CurrencyData data{CurrencyType::Coins, c.amount, {}, {}, c.format,
                                                c.formatTheNumber};
        EXPECT_EQ(data.AmountText(), c.text) << c.amount << " '" << c.format << "'";
    }
}

TEST_F(CurrencyRewardsTest, AButtonPricedAboveTheBalanceIsDimmedUntilTheBalanceCoversIt) {
    auto* object = Engine::GameObject::Create("Buy");
    UICurrencyButton* button = MakeButton(object);
    int purchases = 0;
    button->Purchased.Add([&purchases] { ++purchases; });
    // 99 is one short of the price, which tests the boundary: adding a single coin below makes the
    // balance equal to the price, and that is enough.
    CurrencyController::Set(CurrencyType::Coins, 99);
    button->Init(100);
    EXPECT_FALSE(button->button->IsInteractable());
    EXPECT_FLOAT_EQ(button->textAndIconCanvasGroup->alpha(), 0.6f);
    EXPECT_EQ(button->buttonImage->color(), button->disabledButtonColor);
    // Invoking onClick directly goes past the interactable state that Press works with, so the
    // purchase has to check the balance by itself.
    button->button->onClick.Invoke();  // a click that gets through anyway changes nothing
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(purchases, 0);

    // The button is not touched here. It follows the balance change by itself, in both directions,
    // as the dimming after the payment shows.
    CurrencyController::Add(CurrencyType::Coins, 1);
    EXPECT_TRUE(button->button->IsInteractable());
    EXPECT_FLOAT_EQ(button->textAndIconCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(button->buttonImage->color(), button->activeButtonColor);
    button->button->Press();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(button->button->IsInteractable()) << "the payment dims it again";
}

// An offer that disables after purchase stays hidden after a restart; one that does not can be bought
// again and again.
TEST_F(CurrencyRewardsTest, AnOfferBoughtOnceStaysHiddenAcrossARestart) {
    for (const bool disableAfterPurchase : {true, false}) {
        SCOPED_TRACE(disableAfterPurchase);
        // A purchase takes 100 and pays 30, so 250 becomes 180. In the round where the offer
        // stays, buying again after the restart gives 110, which also shows that the 180 came back
        // from the save.
        CurrencyController::Set(CurrencyType::Coins, 250);
        CurrencyRewardsHolder* offer = MakeOffer(disableAfterPurchase);
        offer->currencyButton->button->Press();
        EXPECT_EQ(Coins(), 180);
        EXPECT_EQ(offer->gameObject()->activeSelf(), !disableAfterPurchase);
        SaveController::Save(true, false);
        Engine::Destroy(offer->gameObject());

        // The controller is unloaded before the restart so that the next Init takes effect and
        // reads the stored balance.
        CurrencyController::UnloadStatic();
        Restart();
        CurrencyController::Init(database_);
        CurrencyRewardsHolder* again = MakeOffer(disableAfterPurchase);
        EXPECT_EQ(again->gameObject()->activeSelf(), !disableAfterPurchase);
        if (!disableAfterPurchase) {
            again->currencyButton->button->Press();
            EXPECT_EQ(Coins(), 110);
        }
        CurrencyController::UnloadStatic();
        Restart();
        // Both rounds use the same save entry, so the purchase flag is cleared before the next
        // round makes its offer.
        SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_chest")->SetValue(false);
        CurrencyController::Init(database_);
    }
}

// A reward asked to fly as a cloud of a kind nobody registered still pays, at once.
TEST_F(CurrencyRewardsTest, ARewardWithoutItsCloudKindIsAddedAtOnce) {
    auto* reward = Engine::GameObject::Create("Reward")->AddComponent<CurrencyReward>();
    reward->currencies.push_back({CurrencyType::Coins, 40, {}, {}, "x{0}", false});
    reward->currencies.push_back({CurrencyType::Coins, 2, {}, {}, "x{0}", false});
    reward->spawnCurrencyCloud = true;
    // This is the precondition of the test: with the kind registered, the coins could be on their
    // way instead of in the balance when it is read below.
    ASSERT_FALSE(FloatingCloud::IsRegistered("Coins"));
    reward->ApplyReward();
    // Two entries of the same type are both paid: 40 + 2.
    EXPECT_EQ(Coins(), 42);
}

TEST_F(CurrencyRewardsTest, TheSimplePanelShowsTheBalanceAsItChanges) {
    Engine::GameObject* object = Engine::GameObject::Create("Coins");
    // The text is linked while the panel is inactive. On waking, the panel shows the balance of
    // 1500 that was set beforehand, without waiting for a change.
    object->SetActive(false);
    auto* panel = object->AddComponent<CurrencyUIPanelSimple>();
    panel->text = Engine::GameObject::Create("Count")->AddComponent<Engine::Text>();
    CurrencyController::Set(CurrencyType::Coins, 1500);
    object->SetActive(true);
    EXPECT_EQ(panel->Text()->text(), "1.5K");
    CurrencyController::Add(CurrencyType::Coins, 500);
    EXPECT_EQ(panel->Text()->text(), "2K");
    // Passing false turns the shortening off, so the digits appear as they are. The call changes
    // the text and not the balance.
    panel->SetAmount(1500, false);
    EXPECT_EQ(panel->Text()->text(), "1500");
}

}  // namespace
}  // namespace Lumaris
