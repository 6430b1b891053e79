/*
 * Tests what a rewarded video pays for: a button that takes either an ad or coins, and an offer
 * that grants its reward once the ad was watched. The fixture adds currency, assets and sprites to
 * the ads fixture, and the dummy provider plays the viewer through GetReward and
 * CloseRewardedVideo. Ad answers come later, so tests call Settle before reading them. The reload
 * tests write the save, drop it from memory and start again, so that the state checked comes from
 * storage.
 */
#include <gtest/gtest.h>

#include "core/pool/PoolManager.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "gameplay/game/GameplayTypes.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyDatabase.h"
#include "progression/currency/CurrencyTypes.h"
#include "services/ads/AdsFixture.h"
#include "services/rewards/AdsRewardsHolder.h"
#include "services/rewards/RewardedVideoButton.h"

namespace Lumaris {
namespace {

class CountingReward : public Reward {
public:
    // Shared by all instances and therefore set back to 0 by the fixture for each test.
    static inline int applied = 0;
    void ApplyReward() override { ++applied; }
};

// The ads fixture with coins (150 to start) and sprites for the button's two looks.
class RewardsTest : public AdsFixture {
protected:
    RewardsTest() {
        // Types are registered before anything is read from JSON, and the templates are loaded and
        // made the main database before the currency record, which names a model.
        // CurrencyController starts last, on the filled database.
        RegisterCurrencyTypes();
        Engine::RegisterEngineComponents();
        Ironpact::RegisterGameplayTypes();  // the coin is also the coin drop
        assets.Load({"templates/currency"});
        Engine::AssetDatabase::SetMain(&assets);
        Engine::FromJson(R"({"currencies": [{"currencyType": 0, "icon": "Coins", "data": {"model":
            "currency_coin_model"}, "defaultAmount": 150}]})",
                         database);
        CurrencyController::Init(database);
        CountingReward::applied = 0;
    }
    ~RewardsTest() override {
        // Users go before what they use. The main database is cleared here because it points at
        // the assets member, which is destroyed after this body.
        CurrencyController::UnloadStatic();
        for (Currency& currency : database.Currencies()) {
            currency.Data().Unload();
        }
        PoolManager::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // The callback keeps a reference to answers, so the vector has to live until the last answer
    // has come. The image, sprites and content objects are set first because Initialise already
    // picks the look to show.
    RewardedVideoButton* MakeButton(std::vector<bool>& answers, int price) {
        Engine::GameObject* object = Engine::GameObject::Create("Revive Button");
        object->AddComponent<Engine::Button>();
        auto* button = object->AddComponent<RewardedVideoButton>();
        button->backgroundImage = object->AddComponent<Engine::Image>();
        button->activeBackgroundSprite = active;
        button->blockedBackgroundSprite = blocked;
        button->adsContentObject = Engine::GameObject::Create("Ad Look");
        button->currencyContentObject = Engine::GameObject::Create("Currency Look");
        button->Initialise([&answers](bool paid) { answers.push_back(paid); },
                           CurrencyPrice(CurrencyType::Coins, price));
        return button;
    }

    // Each holder gets the same rewardID, so one made after a reload counts as the same offer in
    // the save.
    AdsRewardsHolder* MakeHolder(bool disableAfterPurchase) {
        Engine::GameObject* object = Engine::GameObject::Create("Offer");
        object->SetActive(false);  // fields first, then Awake on activation
        object->AddComponent<CountingReward>();
        auto* holder = object->AddComponent<AdsRewardsHolder>();
        holder->rewardID = "free_coins";
        holder->disableAfterPurchase = disableAfterPurchase;
        holder->adsButton = Engine::GameObject::Create("Watch")->AddComponent<Engine::Button>();
        object->SetActive(true);
        return holder;
    }

    static void Reload() {
        // The save is written out in full before the copy in memory goes, otherwise Init could
        // read an older state.
        SaveController::Save(true, false);
        SaveController::WaitForPendingWrites();
        SaveController::UnloadStatic();
        SaveController::Init(0.0f, false, 0.0f);
    }

    Engine::AssetDatabase assets;
    CurrencyDatabase database;
    std::shared_ptr<Engine::Sprite> active =
        Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4, Engine::Color32(0, 200, 0, 255)));
    std::shared_ptr<Engine::Sprite> blocked =
        Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4, Engine::Color32(90, 90, 90, 255)));
};

TEST_F(RewardsTest, CurrencyModeShowsThePriceAndFlipsTheSpriteAcrossIt) {
    // With the ad type switched off, the button falls back to its price in coins. 150 covers 100,
    // so it starts with the active sprite.
    settings.adsSettings.rewardedVideoType = AdProvider::Disable;
    Start();
    std::vector<bool> answers;
    RewardedVideoButton* button = MakeButton(answers, 100);
    EXPECT_TRUE(button->currencyContentObject->activeSelf());
    EXPECT_FALSE(button->adsContentObject->activeSelf());
    EXPECT_EQ(button->backgroundImage->sprite(), active);

    CurrencyController::Substract(CurrencyType::Coins, 60);  // 90 < 100
    EXPECT_EQ(button->backgroundImage->sprite(), blocked);
    button->OnButtonClicked();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 90) << "not enough: nothing is taken";

    CurrencyController::Add(CurrencyType::Coins, 10);  // exactly the price
    EXPECT_EQ(button->backgroundImage->sprite(), active);
    // 100 coins against a price of 100 are enough, and the click takes all of them. The refused
    // click before it was answered too, with false, so two answers are expected.
    button->OnButtonClicked();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 0);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(RewardsTest, AdModeNeverTakesCurrency) {
    StartAndLoad();
    std::vector<bool> answers;
    RewardedVideoButton* button = MakeButton(answers, 100);
    EXPECT_TRUE(button->adsContentObject->activeSelf());
    EXPECT_FALSE(button->currencyContentObject->activeSelf());
    // The two clicks cover both endings of an ad, reward and close, and neither may touch the 150
    // coins.
    button->OnButtonClicked();
    Dummy().GetReward();
    button->OnButtonClicked();
    Dummy().CloseRewardedVideo();
    Settle(0.5);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 150);
}

TEST_F(RewardsTest, AnOfferTakenOnceStaysHiddenAfterAReload) {
    StartAndLoad();
    AdsRewardsHolder* holder = MakeHolder(true);
    holder->OnPurchased();
    Dummy().GetReward();
    Settle(0.5);
    EXPECT_EQ(CountingReward::applied, 1);
    EXPECT_FALSE(holder->gameObject()->activeSelf());

    Reload();
    AdsRewardsHolder* again = MakeHolder(true);
    // MakeHolder switched the object on, so finding it off means that the offer was hidden again
    // during activation.
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(RewardsTest, DisabledForcedAdsStayDisabledAfterAReload) {
    StartAndLoad();
    AdsManager::DisableForcedAd();
    // Marked as required by the call itself: a plain save (not forced) writes it.
    SaveController::Save(false, false);
    SaveController::WaitForPendingWrites();
    SaveController::UnloadStatic();
    SaveController::Init(0.0f, false, 0.0f);
    // Without this the flag could survive in the manager itself, and the test would pass without a
    // saved value.
    AdsManager::UnloadStatic();
    Start();
    EXPECT_FALSE(AdsManager::IsForcedAdEnabled());
}

TEST_F(RewardsTest, ADestroyedOfferGetsNothing) {
    StartAndLoad();
    AdsRewardsHolder* holder = MakeHolder(false);
    holder->OnPurchased();
    Engine::Destroy(holder->gameObject());
    // Lets the destruction take effect while the ad is still open, so the reward arrives when its
    // receiver is gone and must not be applied.
    world.Step();
    Dummy().GetReward();
    Settle(0.5);
    EXPECT_EQ(CountingReward::applied, 0);
}

}  // namespace
}  // namespace Lumaris
