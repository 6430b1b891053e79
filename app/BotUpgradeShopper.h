#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/BotUpgradeChoice.h"

namespace Engine {
class Button;
}

namespace Lumaris::Ironpact {

class UIMainMenu;

// Between levels the input bot spends its coins on the upgrade pages through their own buttons: from the
// main menu it opens the page of the step BotUpgradeChoice names, taps that panel's buy (or select)
// button, and goes back when the page has nothing more worth doing. It reads the game's state only.
class BotUpgradeShopper {
public:
    // Taps a button the way the bot does; false when the tap was not made (yet).
    using Tap = std::function<bool(Engine::Button*)>;
    // A step tapped this long without taking effect is given up until the next level.
    static constexpr float GIVE_UP_SECONDS = 6.0f;
    // A page's panels pop in and its buttons answer once its show animation is over.
    static constexpr float PAGE_SETTLE_SECONDS = 1.0f;

    // After a completed level: its coins are there to spend.
    void OnLevelComplete() { shoppingDone = false; }
    // On the main menu: true while it still shops there (it taps a tab); false once it is done.
    bool AnswerMainMenu(const UIMainMenu& menu, const Tap& tap, float deltaTime);
    // True while an upgrade page has the screen: the bot buys there, then goes back.
    bool AnswerUpgradePages(const Tap& tap, float deltaTime);
    // Each step that took effect, printed as a "[Bot] upgrade: ..." or "[Bot] select: ..." line.
    int StepsTaken() const { return stepsTaken; }

private:
    bool AnswerPage(UpgradeOffer::Page page, Engine::Button* backButton, const Tap& tap, float deltaTime);
    // The tab of each page the menu has, in the order of UpgradeOffer::Page.
    static std::vector<UpgradeOffer::Page> PagesOf(const UIMainMenu& menu);
    // Prints a step once it took effect, and gives up one that does not.
    void WatchStep(float deltaTime);

    std::vector<UpgradeOffer::Page> pages;
    std::optional<UpgradeOffer> pending;
    int powerBefore = 0;
    float pendingFor = 0.0f;
    float pageShownFor = 0.0f;
    int stepsTaken = 0;
    bool shoppingDone = false;
};

}  // namespace Lumaris::Ironpact
