/*
 * Lists the selections and coin purchases open to the player, each with the power it would lead
 * to, and picks the cheapest affordable one that raises it. Character offers add the current
 * weapon's power and weapon offers add the selected character's, so both kinds can be compared
 * with each other and with the balance's figure. Next ties it together: it gathers the offers,
 * drops those on pages the caller did not name, and hands the rest to Cheapest with the current
 * coins and power.
 */
#include "app/BotUpgradeChoice.h"

#include <algorithm>

#include "gameplay/balance/BalanceController.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/characters/CharactersDatabase.h"
#include "gameplay/weapons/WeaponDatabase.h"
#include "gameplay/weapons/WeaponsController.h"
#include "progression/currency/CurrencyController.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris::Ironpact {
namespace {

// Counts as 0 when no character is selected or it has no current upgrade, so weapon offers then
// carry the weapon's power alone.
int SelectedCharacterPower() {
    const Character* character = CharactersController::SelectedCharacter();
    const CharacterUpgrade* upgrade = character ? character->GetCurrentUpgrade() : nullptr;
    return upgrade ? upgrade->Stats().Power() : 0;
}

int CurrentWeaponPower() {
    const BaseWeaponUpgrade* upgrade = WeaponsController::GetCurrentWeaponUpgrade();
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->CurrentStage() : nullptr;
    return stage ? stage->Power() : 0;
}

void AddCharacterOffers(std::vector<UpgradeOffer>& offers) {
    CharactersDatabase* database = CharactersController::GetDatabase();
    if (!database) {
        return;
    }
    // Stays the same for the whole loop, since a character step leaves the weapon alone: a next
    // upgrade of power 30 with a weapon of 12 is offered as 42.
    const int weaponPower = CurrentWeaponPower();
    for (const Character& character : database->Characters()) {
        if (!character.IsUnlocked()) {
            continue;
        }
        const int key = static_cast<int>(character.Type());
        if (const CharacterUpgrade* current = character.GetCurrentUpgrade();
            current && !character.IsSelected()) {
            offers.push_back({UpgradeOffer::Page::Characters, UpgradeOffer::Action::Select, key, 0,
                              current->Stats().Power() + weaponPower});
        }
        const CharacterUpgrade* next = character.GetNextUpgrade();
        // Prices are later held against coins only, so an upgrade paid for in another currency
        // must not enter the list.
        if (next && next->GetCurrencyType() == CurrencyType::Coins) {
            offers.push_back({UpgradeOffer::Page::Characters, UpgradeOffer::Action::Buy, key, next->Price(),
                              next->Stats().Power() + weaponPower});
        }
    }
}

// A weapon at level 0 is still locked: cards unlock it, coins do not.
void AddWeaponOffers(std::vector<UpgradeOffer>& offers) {
    WeaponDatabase* database = WeaponsController::Database();
    if (!database) {
        return;
    }
    const int characterPower = SelectedCharacterPower();
    const BaseWeaponUpgrade* selected = WeaponsController::GetCurrentWeaponUpgrade();
    for (const WeaponData& weapon : database->Weapons()) {
        const BaseWeaponUpgrade* upgrade = WeaponsController::GetWeaponUpgrade(weapon.Type());
        if (!upgrade || upgrade->UpgradeLevel() <= 0) {
            continue;
        }
        const int key = static_cast<int>(weapon.Type());
        // The selected weapon is recognised by address, which relies on both controller calls
        // giving the same object for it.
        if (const BaseWeaponUpgradeStage* current = upgrade->CurrentStage(); current && upgrade != selected) {
            offers.push_back({UpgradeOffer::Page::Weapons, UpgradeOffer::Action::Select, key, 0,
                              characterPower + current->Power()});
        }
        const BaseWeaponUpgradeStage* next = upgrade->IsMaxedOut() ? nullptr : upgrade->NextStage();
        if (next && next->GetCurrencyType() == CurrencyType::Coins) {
            offers.push_back({UpgradeOffer::Page::Weapons, UpgradeOffer::Action::Buy, key, next->Price(),
                              characterPower + next->Power()});
        }
    }
}

}  // namespace

// With 100 coins and power 40, offers of (price 120, power 60) and (0, 38) are passed over, and of
// (50, 45) and (50, 48) the second wins. On a full tie the earlier offer stays. A free selection
// that raises power beats any priced purchase.
std::optional<UpgradeOffer> BotUpgradeChoice::Cheapest(const std::vector<UpgradeOffer>& offers, int coins,
                                                       int power) {
    std::optional<UpgradeOffer> best;
    for (const UpgradeOffer& offer : offers) {
        if (offer.price > coins || offer.powerAfter <= power) {
            continue;
        }
        if (!best || offer.price < best->price ||
            (offer.price == best->price && offer.powerAfter > best->powerAfter)) {
            best = offer;
        }
    }
    return best;
}

std::vector<UpgradeOffer> BotUpgradeChoice::Offers() {
    std::vector<UpgradeOffer> offers;
    AddCharacterOffers(offers);
    AddWeaponOffers(offers);
    return offers;
}

std::optional<UpgradeOffer> BotUpgradeChoice::Next(const std::vector<UpgradeOffer::Page>& pages) {
    if (!CurrencyController::IsInitialized()) {
        return std::nullopt;
    }
    std::vector<UpgradeOffer> offers = Offers();
    // Filtering comes before the choice: a cheaper offer on a page that cannot be opened would
    // otherwise hide a payable one on a page that can.
    std::erase_if(offers, [&pages](const UpgradeOffer& offer) {
        return std::find(pages.begin(), pages.end(), offer.page) == pages.end();
    });
    return Cheapest(offers, CurrencyController::Get(CurrencyType::Coins),
                    BalanceController::CurrentGeneralPower());
}

}  // namespace Lumaris::Ironpact
