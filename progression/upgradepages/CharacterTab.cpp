/*
 * Ties the tab to the character page: it looks the page up, reports whether an action is available
 * there, and opens it in place of the main menu.
 */
#include "progression/upgradepages/CharacterTab.h"

#include "presentation/ui/UIController.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/UICharactersPanel.h"

namespace Lumaris::Ironpact {

void CharacterTab::FindPage() {
    characterPanel = UIController::GetPage<UICharactersPanel>();
}

bool CharacterTab::IsAnyActionAvailable() const {
    const UICharactersPanel* page = characterPanel.Get();
    return page && page->IsAnyActionAvailable();
}

void CharacterTab::OpenPage() {
    // The page is shown from HidePage's callback, not straight away.
    UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UICharactersPanel>(); });
}

}  // namespace Lumaris::Ironpact
