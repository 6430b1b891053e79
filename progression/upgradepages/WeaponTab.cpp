/*
 * Connects the tab to the weapon page, which answers whether anything can be done there.
 */
#include "progression/upgradepages/WeaponTab.h"

#include "presentation/ui/UIController.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/UIWeaponPage.h"

namespace Lumaris::Ironpact {

void WeaponTab::FindPage() {
    weaponPage = UIController::GetPage<UIWeaponPage>();
}

bool WeaponTab::IsAnyActionAvailable() const {
    const UIWeaponPage* page = weaponPage.Get();
    return page && page->IsAnyActionAvailable();
}

void WeaponTab::OpenPage() {
    // Showing the page is passed as the callback, so it follows the hiding of the menu.
    UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UIWeaponPage>(); });
}

}  // namespace Lumaris::Ironpact
