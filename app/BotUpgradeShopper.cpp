/*
 * Carries out upgrade steps one at a time by tapping the game's own buttons. The main menu call
 * picks the next step and taps the tab of its page; the page call then taps the item's button, or
 * the back button when the next step is not on that page. A tapped step stays in pending, which
 * holds back further taps until WatchStep sees the power change or runs out of patience. Once
 * shoppingDone is set, the menu is no longer answered and an open page is only left, until a level
 * is completed.
 */
#include "app/BotUpgradeShopper.h"

#include <cstdio>
#include <string>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/characters/CharacterType.h"
#include "gameplay/weapons/WeaponType.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/CurrencyController.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/CharacterPanelUI.h"
#include "progression/upgradepages/CharacterTab.h"
#include "progression/upgradepages/UICharactersPanel.h"
#include "progression/upgradepages/UIWeaponPage.h"
#include "progression/upgradepages/WeaponPanelUI.h"
#include "progression/upgradepages/WeaponTab.h"

namespace Lumaris::Ironpact {
namespace {

// The exact type match is what makes the static_cast valid; a page of a class derived from Page is
// not found. Gives null when no such page is displayed and active.
template <typename Page>
Page* DisplayedPage() {
    for (const Engine::Ref<UIPage>& ref : UIController::Pages()) {
        UIPage* page = ref.Get();
        if (page && page->IsPageDisplayed() && page->gameObject()->activeInHierarchy() &&
            typeid(*page) == typeid(Page)) {
            return static_cast<Page*>(page);
        }
    }
    return nullptr;
}

int Coins() {
    return CurrencyController::IsInitialized() ? CurrencyController::Get(CurrencyType::Coins) : 0;
}

std::string ItemName(const UpgradeOffer& offer) {
    return offer.page == UpgradeOffer::Page::Characters
               ? "character " + CharacterTypeName(static_cast<CharacterType>(offer.key))
               : "weapon " + WeaponTypeName(static_cast<WeaponType>(offer.key));
}

// A character panel's main button selects the character; while the page reveals a new character it
// takes no taps.
Engine::Button* CharacterButton(const UpgradeOffer& offer) {
    const UICharactersPanel* page = DisplayedPage<UICharactersPanel>();
    // Null here means "not now", while null after the loop means the item has no panel; AnswerPage
    // tells them apart by asking IsControlBlocked again.
    if (!page || UICharactersPanel::IsControlBlocked()) {
        return nullptr;
    }
    for (CharacterPanelUI* panel : page->Panels()) {
        const Character* character = panel->GetCharacter();
        if (character && static_cast<int>(character->Type()) == offer.key) {
            return (offer.action == UpgradeOffer::Action::Buy ? panel->upgradesBuyButton : panel->mainButton)
                .Get();
        }
    }
    return nullptr;
}

// A weapon panel selects its weapon when the panel itself is tapped.
Engine::Button* WeaponButton(const UpgradeOffer& offer) {
    const UIWeaponPage* page = DisplayedPage<UIWeaponPage>();
    if (!page) {
        return nullptr;
    }
    for (WeaponPanelUI* panel : page->Panels()) {
        const WeaponData* data = panel->Data();
        if (data && static_cast<int>(data->Type()) == offer.key) {
            return offer.action == UpgradeOffer::Action::Buy
                       ? panel->upgradesBuyButton.Get()
                       : panel->gameObject()->GetComponent<Engine::Button>();
        }
    }
    return nullptr;
}

Engine::Button* TabOf(const UIMainMenu& menu, UpgradeOffer::Page page) {
    if (page == UpgradeOffer::Page::Weapons) {
        const WeaponTab* tab = menu.weaponTab.Get();
        return tab ? tab->Button() : nullptr;
    }
    const CharacterTab* tab = menu.characterTab.Get();
    return tab ? tab->Button() : nullptr;
}

}  // namespace

std::vector<UpgradeOffer::Page> BotUpgradeShopper::PagesOf(const UIMainMenu& menu) {
    std::vector<UpgradeOffer::Page> found;
    for (const UpgradeOffer::Page page : {UpgradeOffer::Page::Characters, UpgradeOffer::Page::Weapons}) {
        if (TabOf(menu, page)) {
            found.push_back(page);
        }
    }
    return found;
}

bool BotUpgradeShopper::AnswerMainMenu(const UIMainMenu& menu, const Tap& tap, float deltaTime) {
    // Runs before the shoppingDone check, so a step still pending is counted or given up even
    // after shopping has ended.
    WatchStep(deltaTime);
    if (shoppingDone) {
        return false;
    }
    // Kept in the member because AnswerPage has no menu to read the tabs from and chooses its next
    // step among these same pages.
    pages = PagesOf(menu);
    const std::optional<UpgradeOffer> next = BotUpgradeChoice::Next(pages);
    Engine::Button* tab = next ? TabOf(menu, next->page) : nullptr;
    if (!tab) {
        shoppingDone = true;
        return false;
    }
    // The tap's result is not needed: if the page does not open, the next call works out the step
    // afresh and taps again.
    tap(tab);
    return true;
}

bool BotUpgradeShopper::AnswerUpgradePages(const Tap& tap, float deltaTime) {
    if (const UICharactersPanel* page = DisplayedPage<UICharactersPanel>()) {
        return AnswerPage(UpgradeOffer::Page::Characters, page->backButton.Get(), tap, deltaTime);
    }
    if (const UIWeaponPage* page = DisplayedPage<UIWeaponPage>()) {
        return AnswerPage(UpgradeOffer::Page::Weapons, page->backButton.Get(), tap, deltaTime);
    }
    // Starts the settling time over for the next page opened, once neither upgrade page is
    // displayed.
    pageShownFor = 0.0f;
    return false;
}

bool BotUpgradeShopper::AnswerPage(UpgradeOffer::Page page, Engine::Button* backButton, const Tap& tap,
                                   float deltaTime) {
    pageShownFor += deltaTime;
    WatchStep(deltaTime);
    // Returns true without tapping, so the caller knows the screen is taken while the page settles
    // or a step is awaited.
    if (pageShownFor < PAGE_SETTLE_SECONDS || pending) {
        return true;
    }
    const std::optional<UpgradeOffer> next = shoppingDone ? std::nullopt : BotUpgradeChoice::Next(pages);
    // A next step on the other page also leads back, and the main menu then opens that page's tab.
    if (!next || next->page != page) {
        tap(backButton);
        return true;
    }
    Engine::Button* button =
        next->page == UpgradeOffer::Page::Characters ? CharacterButton(*next) : WeaponButton(*next);
    if (!button) {
        // A blocked page frees up later, so the step is tried again on the next call. Otherwise
        // the button will not turn up, and ending the shopping makes the next call go back.
        if (!UICharactersPanel::IsControlBlocked()) {
            shoppingDone = true;
        }
    } else if (tap(button)) {
        // Recorded only when the tap was made; after a refused one pending stays empty and the
        // next call tries again.
        pending = next;
        powerBefore = BalanceController::CurrentGeneralPower();
        pendingFor = 0.0f;
    }
    return true;
}

void BotUpgradeShopper::WatchStep(float deltaTime) {
    if (!pending) {
        return;
    }
    pendingFor += deltaTime;
    const int power = BalanceController::CurrentGeneralPower();
    // A changed power is the sign that a step took effect, which works because only offers that
    // promise more power are chosen: 40 before and 48 now counts as one step.
    if (power != powerBefore) {
        ++stepsTaken;
        std::printf("[Bot] %s: %s for %d coins, power %d -> %d, coins left %d\n",
                    pending->action == UpgradeOffer::Action::Buy ? "upgrade" : "select",
                    ItemName(*pending).c_str(), pending->price, powerBefore, power, Coins());
        std::fflush(stdout);
        pending.reset();
    } else if (pendingFor > GIVE_UP_SECONDS) {
        std::printf("[Bot] upgrade given up: %s did not take\n", ItemName(*pending).c_str());
        std::fflush(stdout);
        pending.reset();
        // Without this the same offer would be chosen and tapped again, since neither coins nor
        // power have moved.
        shoppingDone = true;
    }
}

}  // namespace Lumaris::Ironpact
