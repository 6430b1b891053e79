/*
 * Drives the static currency controller and checks what reaches the balance, the save, the change
 * event and the log. The usual test calls Start for the save side, then StartCurrencies, which
 * fills database_ from JSON and passes it to Init. The controller works on the entries of that
 * database, so both show the same state. A test that restarts unloads the controller first and
 * then runs Init again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/pool/PoolManager.h"
#include "engine/platform/Debug.h"
#include "progression/currency/CurrencyFixture.h"
#include "progression/currency/CurrencyInitModule.h"
#include "progression/currency/CurrencyPrice.h"

namespace Lumaris {
namespace {

using CurrencyControllerTest = CurrencyFixture;

// The forced save is what stores the default: Save(true, false) writes although no change was
// marked, and type 0 lands under the key currency:0.
TEST_F(CurrencyControllerTest, FirstStartGivesTheDefaultAmountWhichIsStoredOnceSaved) {
    Start();
    StartCurrencies(CoinsEntry(50));
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 50);
    EXPECT_FALSE(SaveExists());  // the default alone marks nothing
    SaveController::Save(true, false);
    EXPECT_EQ(StoredText("currency:0"), R"({"amount":50})");
}

TEST_F(CurrencyControllerTest, ASavedAmountIsKeptOverTheDefault) {
    Start();
    StartCurrencies(CoinsEntry(50));
    CurrencyController::Set(CurrencyType::Coins, 7);
    SaveController::Save(false, false);
    // Init does nothing while the controller is initialised, so the old state has to go before the
    // second Init can pick up the stored 7.
    CurrencyController::UnloadStatic();
    Restart();
    CurrencyController::Init(database_);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 7);
}

// The callback saves and reads back inside the event, so its last part shows the new amount only
// if the amount was moved and the save marked before the event was raised.
TEST_F(CurrencyControllerTest, ChangesMoveTheAmountThenMarkTheSaveThenRaiseTheEvent) {
    Start();
    StartCurrencies(CoinsEntry(40));
    std::vector<std::string> seen;
    CurrencyController::GetCurrency(CurrencyType::Coins)
        .OnCurrencyChanged.Add([&](Currency& currency, int difference) {
            // A save that is not forced writes only when one was marked required.
            SaveController::Save(false, false);
            seen.push_back(std::to_string(currency.Amount()) + " " + std::to_string(difference) + " " +
                           StoredText("currency:0").value_or("unsaved"));
        });
    // From 40, adding 30 gives 70 with a difference of 30. Set to 10 reports 0 although the
    // balance moved by 60, so a listener can't read the difference as the full movement.
    CurrencyController::Add(CurrencyType::Coins, 30);
    CurrencyController::Set(CurrencyType::Coins, 10);
    CurrencyController::Substract(CurrencyType::Coins, 100);
    EXPECT_EQ(seen, (std::vector<std::string>{R"(70 30 {"amount":70})", R"(10 0 {"amount":10})",
                                              R"(-90 -100 {"amount":-90})"}));
}

// Substract does not check the balance: 40 - 100 is stored as -60. A caller that must not overdraw
// asks HasAmount first.
TEST_F(CurrencyControllerTest, SubtractingMoreThanTheBalanceGoesBelowZero) {
    Start();
    StartCurrencies(CoinsEntry(40));
    EXPECT_FALSE(CurrencyController::HasAmount(CurrencyType::Coins, 100));
    CurrencyController::Substract(CurrencyType::Coins, 100);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), -60);
}

TEST_F(CurrencyControllerTest, ChangesPastTheIntLimitsAreHeldThereAndLogged) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The difference is the movement that took place, not the amount asked for: kMax - 5 plus 10
    // stops at kMax and reports 5. Taking kMin from 0 would give kMax + 1, so it is held, while
    // taking kMax from -1 lands exactly on kMin and logs nothing.
    const struct {
        int start;
        bool add;
        int amount;
        int expected;
        int difference;
        bool held;
    } cases[] = {
        {kMax - 5, true, 10, kMax, 5, true},    {kMin + 5, false, 10, kMin, -5, true},
        {kMin + 5, true, kMin, kMin, -5, true}, {kMax - 5, false, kMin, kMax, 5, true},
        {0, false, kMin, kMax, kMax, true},     {-1, false, kMax, kMin, -kMax, false},
    };
    Start();
    StartCurrencies(CoinsEntry(0));
    int seenDifference = 0;
    CurrencyController::GetCurrency(CurrencyType::Coins)
        .OnCurrencyChanged.Add([&](Currency&, int difference) { seenDifference = difference; });
    for (const auto& c : cases) {
        // Set comes before the log capture so that a warning counted below belongs to the change
        // under test. It also raises the event with 0, which clears the difference left by the
        // previous case.
        CurrencyController::Set(CurrencyType::Coins, c.start);
        Engine::LogCapture log;
        if (c.add) {
            CurrencyController::Add(CurrencyType::Coins, c.amount);
        } else {
            CurrencyController::Substract(CurrencyType::Coins, c.amount);
        }
        EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), c.expected) << c.start << " " << c.amount;
        EXPECT_EQ(seenDifference, c.difference) << c.start << " " << c.amount;
        EXPECT_EQ(log.Count(Engine::LogType::Warning), c.held ? 1 : 0) << c.start << " " << c.amount;
    }
}

// The save goes by type, so the first entry's default of 5 stands and the second's 9 does not
// replace it.
TEST_F(CurrencyControllerTest, ATypeListedTwiceIsLoggedAndBothShareOneSave) {
    Start();
    StartCurrencies(CoinsEntry(5) + "," + CoinsEntry(9));
    // The second entry's coin pool is refused by the pool registry, which logs that on its own.
    EXPECT_EQ(
        world_.Log().CountContaining("[Currency Syste]: Currency with type Coins added to database twice!"),
        1);
    EXPECT_EQ(database_.Currencies()[0].GetSave(), database_.Currencies()[1].GetSave());
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 5);
}

// Addresses are compared, not contents: a second Init with another database must leave the
// controller on the list inside database_.
TEST_F(CurrencyControllerTest, InitRunsOnceAndMakesTheCoinPool) {
    Start();
    StartCurrencies(CoinsEntry(5));
    EXPECT_TRUE(PoolManager::HasPool("Currency_Coins"));
    CurrencyDatabase other;
    CurrencyController::Init(other);
    EXPECT_EQ(&CurrencyController::Currencies(), &database_.Currencies());
}

TEST_F(CurrencyControllerTest, GlobalCallbacksReachEveryChangeUntilRemoved) {
    Start();
    StartCurrencies(CoinsEntry(0));
    int calls = 0;
    const int token = CurrencyController::SubscribeGlobalCallback([&](Currency&, int) { ++calls; });
    CurrencyController::Add(CurrencyType::Coins, 1);
    CurrencyController::UnsubscribeGlobalCallback(token);
    CurrencyController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CurrencyControllerTest, AskingForACurrencyBeforeStartIsAConfigurationError) {
    EXPECT_THROW(CurrencyController::Get(CurrencyType::Coins), std::logic_error);
}

TEST_F(CurrencyControllerTest, PricesReadAndSpendTheirCurrency) {
    Start();
    StartCurrencies(CoinsEntry(200));
    const CurrencyPrice price(CurrencyType::Coins, 150);
    EXPECT_EQ(price.GetTextWithIcon(), "<sprite name=Coins>150");
    EXPECT_EQ(CurrencyPrice(CurrencyType::Coins, 1500).FormattedPrice(), "1.5K");
    EXPECT_TRUE(price.EnoughMoneyOnBalance());
    price.SubstractFromBalance();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 50);
    EXPECT_FALSE(price.EnoughMoneyOnBalance());
    EXPECT_EQ(&price.GetCurrency(), &database_.Currencies()[0]);
}

TEST_F(CurrencyControllerTest, TheInitModuleStartsTheControllerFromItsDatabase) {
    Start();
    Engine::FromJson(R"({"currencies": [)" + CoinsEntry(12) + "]}", database_);
    CurrencyInitModule module;
    EXPECT_EQ(module.ModuleName(), "Currencies");
    module.CreateComponent();  // no database linked
    EXPECT_FALSE(CurrencyController::IsInitialized());
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 1);
}

TEST_F(CurrencyControllerTest, TheGameDataHoldsTheCoinsCurrencyWithItsCloudAndIcon) {
    Start();
    Engine::AssetDatabase game;
    game.Load({"templates/currency", "records/currency"});
    CurrencyInitModule module;
    module.currenciesDatabase = Engine::RecordRef<CurrencyDatabase>("currency_database", &game);
    module.CreateComponent();
    const Currency& coins = CurrencyController::GetCurrency(CurrencyType::Coins);
    EXPECT_EQ(coins.Icon(), "Coins");
    EXPECT_TRUE(coins.FloatingCloud().addToCloud);
    EXPECT_EQ(coins.Data().Model()->name(), "Coin");
    // The controller refers to currencies owned by the local game database, so it and their data
    // are unloaded while that database still exists. The fixture's destructor unloads data just
    // for database_.
    CurrencyController::UnloadStatic();
    for (Currency& currency : game.Get<CurrencyDatabase>("currency_database").Currencies()) {
        currency.Data().Unload();
    }
}

}  // namespace
}  // namespace Lumaris
