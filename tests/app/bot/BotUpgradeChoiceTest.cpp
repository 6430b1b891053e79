/*
 * Checks how the bot picks an upgrade by running a table of offer lists through Cheapest and
 * comparing the key of the result. The rules covered are that power must rise, the price must fit
 * the coins, the lower price wins and the higher power breaks a tie.
 */
#include <gtest/gtest.h>

#include "app/BotUpgradeChoice.h"

namespace Lumaris::Ironpact {
namespace {

using Page = UpgradeOffer::Page;
using Action = UpgradeOffer::Action;

// The player has power 50. Each case: the offers, the coins, and the key of the offer taken (-1: none).
TEST(BotUpgradeChoiceTest, BuysTheCheapestAffordableUpgradeThatRaisesThePower) {
    struct Case {
        const char* what;
        std::vector<UpgradeOffer> offers;
        int coins;
        int expectedKey;
    };
    // An offer reads as page, action, key, price and resulting power. With 250 coins, key 1 at 300
    // is out of reach and key 2 at 200 raises 50 to 55, so 2 is expected.
    const Case cases[] = {
        {"the cheaper of two",
         {{Page::Weapons, Action::Buy, 1, 300, 60}, {Page::Characters, Action::Buy, 2, 200, 55}},
         1000,
         2},
        {"the cheaper one is out of reach",
         {{Page::Weapons, Action::Buy, 1, 300, 60}, {Page::Characters, Action::Buy, 2, 200, 55}},
         250,
         2},
        {"only the dearer one is paid for",
         {{Page::Weapons, Action::Buy, 1, 300, 60}, {Page::Characters, Action::Buy, 2, 400, 55}},
         350,
         1},
        {"a cheap one that lowers the power (another weapon) is passed over",
         {{Page::Weapons, Action::Buy, 1, 100, 40}, {Page::Weapons, Action::Buy, 3, 150, 58}},
         1000,
         3},
        {"one that keeps the power is no use", {{Page::Characters, Action::Buy, 4, 10, 50}}, 1000, -1},
        {"at one price the stronger",
         {{Page::Weapons, Action::Buy, 1, 100, 52}, {Page::Characters, Action::Buy, 5, 100, 57}},
         100,
         5},
        {"exactly the price", {{Page::Weapons, Action::Buy, 6, 120, 51}}, 120, 6},
        {"nothing on offer", {}, 1000, -1},
        {"too poor for all", {{Page::Weapons, Action::Buy, 1, 300, 60}}, 299, -1},
        {"selecting a stronger character first, for nothing",
         {{Page::Weapons, Action::Buy, 1, 100, 60}, {Page::Characters, Action::Select, 7, 0, 53}},
         0,
         7},
    };
    for (const Case& c : cases) {
        // The 50 is the current power, so an offer of exactly 50 is turned down.
        const std::optional<UpgradeOffer> bought = BotUpgradeChoice::Cheapest(c.offers, c.coins, 50);
        // No offer in the table has key -1, so it can stand for an empty result.
        EXPECT_EQ(bought ? bought->key : -1, c.expectedKey) << c.what;
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
