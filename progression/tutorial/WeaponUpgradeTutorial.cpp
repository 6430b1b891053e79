/*
 * Runs the tutorial as a chain of event handlers, in which a handler removes itself as it hands
 * over to the next. StartTutorial disables both tabs and waits for the main menu; once the next
 * weapon stage is affordable the weapon tab is lifted, its click leads to the weapon page, the
 * panel is lifted there, and the upgrade event ends the run. stepNumber records which element is
 * lifted, so that a change of input kind can draw it again. Initialise has to run before
 * StartTutorial, because the handlers work on the pages, tabs and upgrade it looks up.
 */
#include "progression/tutorial/WeaponUpgradeTutorial.h"

#include "engine/ui/GraphicRaycaster.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/input/Control.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/CurrencyController.h"
#include "progression/tutorial/GamepadFocus.h"
#include "progression/tutorial/TutorialCanvasController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

namespace {

// Asked afresh at each use, as the input kind can change in the middle of a step.
bool IsGamepad() {
    return Control::GetInputType() == InputType::Gamepad;
}

}  // namespace

WeaponUpgradeTutorial::WeaponUpgradeTutorial() {
    TutorialController::RegisterTutorial(this);
}

// Unload comes first so that no event still holds a handler bound to this object once it is gone.
WeaponUpgradeTutorial::~WeaponUpgradeTutorial() {
    Unload();
    TutorialController::RemoveTutorial(this);
}

// Looks up the save, the upgrade and the interface parts once; later calls return at once. Without
// weapon data weaponUpgrade stays null, and OnMainMenuPageOpened then finds no next stage and
// starts nothing.
void WeaponUpgradeTutorial::Initialise() {
    if (isInitialised) {
        return;
    }
    isInitialised = true;
    saveData = TutorialBaseSave::Fetch(TutorialID());
    weaponData = WeaponsController::GetWeaponData(FIRST_WEAPON_TYPE);
    if (weaponData) {
        weaponUpgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->GetUpgradeType());
    }
    UIMainMenu* mainMenu = UIController::GetPage<UIMainMenu>();
    mainMenuUI = mainMenu;
    weaponPageUI = UIController::GetPage<UIWeaponPage>();
    if (mainMenu) {
        weaponTab = mainMenu->WeaponTab();
        characterTab = mainMenu->GetCharacterTab();
        settingsGamepadButton = mainMenu->SettingsGamepadButton();
        playGamepadButton = mainMenu->PlayGamepadButton();
    }
}

// The isActive guard keeps a second call from subscribing the handlers twice. Nothing in the class
// resets the flag, so an instance starts at most once, even after Unload.
void WeaponUpgradeTutorial::StartTutorial() {
    if (isActive) {
        return;
    }
    isActive = true;
    DisableTabs();
    UIController::PageOpened.Add(this, &WeaponUpgradeTutorial::OnMainMenuPageOpened);
    Control::OnInputChanged.Add(this, &WeaponUpgradeTutorial::OnInputChanged);
}

// Only marks the save object; the canvas and the handlers are taken down by OnWeaponUpgraded and
// Unload.
void WeaponUpgradeTutorial::FinishTutorial() {
    if (saveData) {
        saveData->isFinished = true;
    }
}

// Removes every handler the class adds, whichever step was reached, but leaves stepNumber,
// isActive and a lifted canvas as they are.
void WeaponUpgradeTutorial::Unload() {
    UIController::PageOpened.Remove(this, &WeaponUpgradeTutorial::OnMainMenuPageOpened);
    UIController::PageOpened.Remove(this, &WeaponUpgradeTutorial::OnWeaponPageOpened);
    Control::OnInputChanged.Remove(this, &WeaponUpgradeTutorial::OnInputChanged);
    WeaponsController::OnWeaponUpgraded.Remove(this, &WeaponUpgradeTutorial::OnWeaponUpgraded);
    RemoveTabClickHandler();
}

// Runs at each page opening until its conditions hold. The level index must be at least 2, so
// index 1 returns early, and there must be a next upgrade stage. On an early return the handler
// stays subscribed and tries again at the next opening.
void WeaponUpgradeTutorial::OnMainMenuPageOpened(UIPage* page, std::type_index /*pageType*/) {
    WeaponTab* tab = weaponTab.Get();
    const bool onMainMenu = page && page == mainMenuUI.Get();
    const BaseWeaponUpgradeStage* nextStage = weaponUpgrade ? weaponUpgrade->GetNextStage() : nullptr;
    if (!onMainMenu || LevelSystem::ActiveRoom::CurrentLevelIndex() < 2 || !nextStage || !tab) {
        return;
    }
    // With too little currency the tab is shut but the handler is kept, so the player can earn the
    // price and meet the tutorial on a later visit to the menu.
    if (!CurrencyController::HasAmount(nextStage->GetCurrencyType(), nextStage->Price())) {
        tab->Disable();
        return;
    }
    // Removed before the tab is lifted, so that coming back to the menu does not add the click
    // handler a second time.
    UIController::PageOpened.Remove(this, &WeaponUpgradeTutorial::OnMainMenuPageOpened);
    stepNumber = STEP_TUTORIAL_ACTIVATED;
    tab->Activate();
    // Its bob is measured in the menu's bottom panel and would carry the lifted tab away from the hand.
    tab->OnWindowClosed();
    if (Engine::Button* button = tab->Button()) {
        button->onClick.Add(this, &WeaponUpgradeTutorial::OnWeaponTabPressed);
    }
    LiftTab();
}

// The weapon page's raycaster is off from this click until OnWeaponPageOpened, so pointer input
// does not reach the page before the panel is lifted.
void WeaponUpgradeTutorial::OnWeaponTabPressed() {
    TutorialCanvasController::ResetTutorialCanvas();
    RemoveTabClickHandler();
    UIController::PageOpened.Add(this, &WeaponUpgradeTutorial::OnWeaponPageOpened);
    SetPageInput(false);
}

// Handles a single page event and then unsubscribes. It works from the stored weaponPageUI, not
// from its arguments.
void WeaponUpgradeTutorial::OnWeaponPageOpened(UIPage* /*page*/, std::type_index /*pageType*/) {
    UIController::PageOpened.Remove(this, &WeaponUpgradeTutorial::OnWeaponPageOpened);
    UIWeaponPage* page = weaponPageUI.Get();
    WeaponPanelUI* panel = page ? page->GetPanel(FIRST_WEAPON_TYPE) : nullptr;
    if (panel) {
        stepNumber = STEP_PAGE_OPENED;
        LiftPanel(*panel);
        WeaponsController::OnWeaponUpgraded.Add(this, &WeaponUpgradeTutorial::OnWeaponUpgraded);
        // The weapon may have been upgraded before this handler subscribed, so the ending is then
        // run directly instead of waiting for an event. OnWeaponUpgraded also removes the
        // subscription made just above.
        if (WeaponsController::IsTutorialWeaponUpgraded()) {
            OnWeaponUpgraded();
        }
    }
    // Runs with or without a panel, so that the page is not left without pointer input.
    SetPageInput(true);
}

void WeaponUpgradeTutorial::OnWeaponUpgraded() {
    WeaponsController::OnWeaponUpgraded.Remove(this, &WeaponUpgradeTutorial::OnWeaponUpgraded);
    // A finished tutorial must not lift the panel again at the next change of input kind.
    Control::OnInputChanged.Remove(this, &WeaponUpgradeTutorial::OnInputChanged);
    TutorialCanvasController::ResetTutorialCanvas();
    // Gives back the buttons that LiftTab and LiftPanel took, together with the weapon tab's own
    // button.
    if (IsGamepad()) {
        UIWeaponPage* page = weaponPageUI.Get();
        WeaponTab* weapon = weaponTab.Get();
        CharacterTab* character = characterTab.Get();
        GamepadFocus::Give({page ? page->GamepadCloseButton() : nullptr,
                            character ? character->GamepadButton() : nullptr,
                            weapon ? weapon->GamepadButton() : nullptr, settingsGamepadButton.Get(),
                            playGamepadButton.Get()});
        StopHighlight();
    }
    // Undoes DisableTabs, whatever the input kind.
    if (WeaponTab* weapon = weaponTab.Get()) {
        weapon->Activate();
    }
    if (CharacterTab* character = characterTab.Get()) {
        character->Activate();
    }
    FinishTutorial();
}

// Clears and redraws, because the two looks differ: with a gamepad buttons are taken and a glyph
// is highlighted, otherwise a pointer is shown. At stepNumber 0 nothing has been lifted, so only
// the clearing happens.
void WeaponUpgradeTutorial::OnInputChanged(InputType /*inputType*/) {
    StopHighlight();
    TutorialCanvasController::ResetTutorialCanvas();
    if (stepNumber == STEP_PAGE_OPENED) {
        UIWeaponPage* page = weaponPageUI.Get();
        if (WeaponPanelUI* panel = page ? page->GetPanel(FIRST_WEAPON_TYPE) : nullptr) {
            LiftPanel(*panel);
        }
    } else if (stepNumber == STEP_TUTORIAL_ACTIVATED) {
        LiftTab();
    }
}

void WeaponUpgradeTutorial::LiftTab() {
    WeaponTab* tab = weaponTab.Get();
    if (!tab) {
        return;
    }
    TutorialCanvasController::ActivateTutorialCanvas(tab->RectTransform(), false, true);
    if (IsGamepad()) {
        Highlight(tab->GamepadButton());
        CharacterTab* character = characterTab.Get();
        // The weapon tab's own button is left out of the list because it is the one to be pressed.
        GamepadFocus::Take({character ? character->GamepadButton() : nullptr, settingsGamepadButton.Get(),
                            playGamepadButton.Get()});
    } else if (Engine::RectTransform* rect = tab->RectTransform()) {
        TutorialPointer::PointAt(rect->transform());
    }
}

// With a gamepad the weapon tab's glyph is the one highlighted here, not the panel's.
void WeaponUpgradeTutorial::LiftPanel(WeaponPanelUI& panel) {
    TutorialCanvasController::ActivateTutorialCanvas(panel.RectTransform(), true, true);
    if (IsGamepad()) {
        UIWeaponPage* page = weaponPageUI.Get();
        CharacterTab* character = characterTab.Get();
        // The same buttons as in LiftTab plus the page's close button, which matters only now that
        // the page is open.
        GamepadFocus::Take({page ? page->GamepadCloseButton() : nullptr,
                            character ? character->GamepadButton() : nullptr, settingsGamepadButton.Get(),
                            playGamepadButton.Get()});
        WeaponTab* tab = weaponTab.Get();
        Highlight(tab ? tab->GamepadButton() : nullptr);
    } else {
        TutorialPointer::PointAt(panel.UpgradeButtonTransform());
    }
}

// The button is remembered even when it is null, so a later StopHighlight acts on the latest
// request and not on an older button.
void WeaponUpgradeTutorial::Highlight(UIGamepadButton* button) {
    activatedGamepadButton = button;
    if (button) {
        button->StartHighlight();
    }
}

void WeaponUpgradeTutorial::StopHighlight() {
    if (UIGamepadButton* button = activatedGamepadButton.Get()) {
        button->StopHighLight();
    }
}

void WeaponUpgradeTutorial::SetPageInput(bool enabled) const {
    UIWeaponPage* page = weaponPageUI.Get();
    if (Engine::GraphicRaycaster* raycaster = page ? page->GraphicRaycaster() : nullptr) {
        raycaster->SetEnabled(enabled);
    }
}

// Called from the click itself and from Unload, so it has to cope with a tab that was not found.
void WeaponUpgradeTutorial::RemoveTabClickHandler() {
    WeaponTab* tab = weaponTab.Get();
    if (Engine::Button* button = tab ? tab->Button() : nullptr) {
        button->onClick.Remove(this, &WeaponUpgradeTutorial::OnWeaponTabPressed);
    }
}

void WeaponUpgradeTutorial::DisableTabs() const {
    if (WeaponTab* weapon = weaponTab.Get()) {
        weapon->Disable();
    }
    if (CharacterTab* character = characterTab.Get()) {
        character->Disable();
    }
}

}  // namespace Lumaris::Ironpact
