#pragma once

#include <optional>
#include <vector>

namespace Lumaris::Ironpact {

// One step an upgrade page offers: on which page, for which item (a character or weapon type's value),
// buying its next upgrade or only selecting it (free), at what price in coins, and the player's power
// afterwards (buying selects the item too).
struct UpgradeOffer {
    enum class Page { Characters, Weapons };
    enum class Action { Buy, Select };

    Page page = Page::Characters;
    Action action = Action::Buy;
    int key = 0;
    int price = 0;
    int powerAfter = 0;
};

// What the input bot does between levels: the cheapest step it can pay for that raises the power the
// balance measures (selecting a stronger character or weapon it has costs nothing), again and again until
// none does.
class BotUpgradeChoice {
public:
    // The cheapest offer the coins pay for that raises `power` (the more power first at one price); none
    // when no offer does.
    static std::optional<UpgradeOffer> Cheapest(const std::vector<UpgradeOffer>& offers, int coins,
                                                int power);
    // The next upgrade of every unlocked character and weapon and the selection of every unlocked one not
    // selected, read from the game's controllers.
    static std::vector<UpgradeOffer> Offers();
    // What the given pages offer now that the player's coins pay for and that raises the player's power.
    static std::optional<UpgradeOffer> Next(const std::vector<UpgradeOffer::Page>& pages);
};

}  // namespace Lumaris::Ironpact
