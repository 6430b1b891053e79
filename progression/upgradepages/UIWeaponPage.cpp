/*
 * Lists the weapons of the database as upgrade panels and keeps them current. Init creates the
 * panels and subscribes to the unlock and upgrade events, which redraw the whole strip, as does
 * each show. The weapons controller arrives separately through a registered link and is passed on
 * to the panels when they are created.
 */
#include "progression/upgradepages/UIWeaponPage.h"

#include <vector>

#include "gameplay/weapons/WeaponDatabase.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/OverlayUI.h"
#include "presentation/ui/UIController.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

void UIWeaponPage::SetWeaponsController(WeaponsController* controller) {
    weaponController = controller;
}

void UIWeaponPage::LinkToWeaponsController() {
    // The callback visits the pages present when it runs, not when it is registered. Pages of
    // other types, and empty references, fail the cast and are skipped.
    WeaponsController::SetWeaponPageLink([](WeaponsController& controller) {
        for (const Engine::Ref<UIPage>& page : UIController::Pages()) {
            if (auto* weaponPage = dynamic_cast<UIWeaponPage*>(page.Get())) {
                weaponPage->SetWeaponsController(&controller);
            }
        }
    });
}

void UIWeaponPage::Init() {
    WeaponUpgradesPage::Init();
    if (WeaponDatabase* database = WeaponsController::Database()) {
        std::vector<WeaponData>& weapons = database->Weapons();
        for (std::size_t index = 0; index < weapons.size(); ++index) {
            WeaponData& weapon = weapons[index];
            auto* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.GetUpgradeType());
            if (WeaponPanelUI* panel = AddNewPanel()) {
                // Each panel gets the controller held at this moment; a later SetWeaponsController
                // changes only the page's own reference. The index is the weapon's place in the
                // database.
                panel->Init(weaponController.Get(), upgrade, &weapon, static_cast<int>(index));
            }
        }
    }
    WeaponsController::OnWeaponUnlocked.Add(this, &UIWeaponPage::OnWeaponUnlocked);
    WeaponsController::OnWeaponUpgraded.Add(this, &UIWeaponPage::UpdateUI);
}

void UIWeaponPage::OnDestroy() {
    WeaponUpgradesPage::OnDestroy();
    // Removes exactly the pairs added in Init, so the static events do not go on calling a
    // destroyed page.
    WeaponsController::OnWeaponUnlocked.Remove(this, &UIWeaponPage::OnWeaponUnlocked);
    WeaponsController::OnWeaponUpgraded.Remove(this, &UIWeaponPage::UpdateUI);
}

int UIWeaponPage::SelectedIndex() const {
    const int selected = WeaponsController::SelectedWeaponIndex();
    // A negative index means there is no selection to show, and the first panel stands in for it.
    return selected < 0 ? 0 : selected;
}

WeaponPanelUI* UIWeaponPage::GetPanel(WeaponType type) const {
    for (WeaponPanelUI* panel : Panels()) {
        if (panel->Data() && panel->Data()->Type() == type) {
            return panel;
        }
    }
    return nullptr;
}

bool UIWeaponPage::IsAnyActionAvailable() const {
    for (const WeaponPanelUI* panel : Panels()) {
        if (panel->IsNextUpgradeCanBePurchased()) {
            return true;
        }
    }
    return false;
}

void UIWeaponPage::UpdateUI() {
    for (WeaponPanelUI* panel : Panels()) {
        panel->UpdateUI();
    }
}

// Exists to match the event's signature; which weapon was unlocked does not matter, since all
// panels are redrawn.
void UIWeaponPage::OnWeaponUnlocked(WeaponData* /*weapon*/) {
    UpdateUI();
}

void UIWeaponPage::EnableGamepadButtonTag() {
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Weapons);
}

void UIWeaponPage::PlayShowAnimation() {
    WeaponUpgradesPage::PlayShowAnimation();
    // Redraws after the base has opened the panels, to catch changes made since the last show.
    UpdateUI();
    OverlayUI::ShowOverlay();
}

void UIWeaponPage::PlayHideAnimation() {
    WeaponUpgradesPage::PlayHideAnimation();
    // There is no closing slide here, so the page is reported closed in the same call, after the
    // base has unsubscribed and cancelled the opened report.
    UIController::OnPageClosed(this);
}

void UIWeaponPage::HidePage(std::function<void()> onFinish) {
    UIController::HidePage(this, std::move(onFinish));
}

}  // namespace Lumaris::Ironpact
