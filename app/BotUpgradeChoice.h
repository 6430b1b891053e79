#pragma once

#include <optional>
#include <vector>

namespace Lumaris::Ironpact {

// One purchase an upgrade page offers: on which page, for which item (a character or weapon type's
// value), at what price in coins, and the player's power once it is bought (buying selects the item).
struct UpgradeOffer {
    enum class Page { Characters, Weapons };

    Page page = Page::Characters;
    int key = 0;
    int price = 0;
    int powerAfter = 0;
};

// What the input bot buys between levels: the cheapest upgrade it can pay for that raises the power the
// balance measures, again and again until none does.
class BotUpgradeChoice {
public:
    // The cheapest offer the coins pay for that raises `power` (the more power first at one price); none
    // when no offer does.
    static std::optional<UpgradeOffer> Cheapest(const std::vector<UpgradeOffer>& offers, int coins,
                                                int power);
    // The next upgrade of every unlocked character and weapon, read from the game's controllers.
    static std::vector<UpgradeOffer> Offers();
    // What the game offers now that the player's coins pay for and that raises the player's power.
    static std::optional<UpgradeOffer> Next();
};

}  // namespace Lumaris::Ironpact
