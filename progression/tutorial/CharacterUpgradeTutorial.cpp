/*
 * Walks the player through one character upgrade as a chain of event handlers, where a step drops
 * its own subscription as it adds the next. Initialise has to come first, since it fills the page,
 * tab and button handles; StartTutorial then waits for page openings. The main menu lifts the tab,
 * the tab's click waits for the characters page, that page lifts the upgrade panel, and the
 * upgrade marks the save record finished. stepNumber remembers what is lifted, so a change of
 * input kind can lift it again in the right form.
 */
#include "progression/tutorial/CharacterUpgradeTutorial.h"

#include "engine/ui/GraphicRaycaster.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/level/ActiveRoom.h"
#include "presentation/input/Control.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/CurrencyController.h"
#include "progression/tutorial/GamepadFocus.h"
#include "progression/tutorial/TutorialCanvasController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialPointer.h"

namespace Lumaris::Ironpact {

namespace {

bool IsGamepad() {
    return Control::GetInputType() == InputType::Gamepad;
}

}  // namespace

// Registered for the object's whole lifetime, unlike a BaseTutorial, which is listed only while
// enabled.
CharacterUpgradeTutorial::CharacterUpgradeTutorial() {
    TutorialController::RegisterTutorial(this);
}

CharacterUpgradeTutorial::~CharacterUpgradeTutorial() {
    // The events hold handlers bound to this object, so they are removed before it goes away.
    Unload();
    TutorialController::RemoveTutorial(this);
}

void CharacterUpgradeTutorial::Initialise() {
    // Lookups happen once; a second call keeps the handles and the save record already fetched.
    if (isInitialised) {
        return;
    }
    isInitialised = true;
    saveData = TutorialBaseSave::Fetch(TutorialID());
    firstCharacter = CharactersController::GetCharacter(FIRST_CHARACTER_TYPE);
    UIMainMenu* mainMenu = UIController::GetPage<UIMainMenu>();
    mainMenuUI = mainMenu;
    characterPanelUI = UIController::GetPage<UICharactersPanel>();
    // Without a main menu the tab handles stay empty, and OnMainMenuPageOpened then returns before
    // it starts a step.
    if (mainMenu) {
        characterTab = mainMenu->GetCharacterTab();
        weaponTab = mainMenu->WeaponTab();
        settingsGamepadButton = mainMenu->SettingsGamepadButton();
        playGamepadButton = mainMenu->PlayGamepadButton();
    }
}

void CharacterUpgradeTutorial::StartTutorial() {
    // A second start would subscribe both handlers again and run each step twice.
    if (isActive) {
        return;
    }
    isActive = true;
    UIController::PageOpened.Add(this, &CharacterUpgradeTutorial::OnMainMenuPageOpened);
    Control::OnInputChanged.Add(this, &CharacterUpgradeTutorial::OnInputChanged);
}

void CharacterUpgradeTutorial::FinishTutorial() {
    if (saveData) {
        saveData->isFinished = true;
    }
}

// Removes every handler the steps can add without asking which step was reached, so it can be
// called at any point of the chain.
void CharacterUpgradeTutorial::Unload() {
    Control::OnInputChanged.Remove(this, &CharacterUpgradeTutorial::OnInputChanged);
    CharactersController::OnCharacterUpgradedEvent.Remove(this,
                                                          &CharacterUpgradeTutorial::OnCharacterUpgraded);
    UIController::PageOpened.Remove(this, &CharacterUpgradeTutorial::OnMainMenuPageOpened);
    UIController::PageOpened.Remove(this, &CharacterUpgradeTutorial::OnCharactersPageOpened);
    RemoveTabClickHandler();
}

// Runs at each page opening until the tutorial can begin. Both tabs are disabled first, even if
// the checks below then fail. A failed check returns with the subscription still in place, so the
// next opening tries again: at level index 0 nothing starts, at index 1 it does if the next
// upgrade exists and can be paid for.
void CharacterUpgradeTutorial::OnMainMenuPageOpened(UIPage* page, std::type_index /*pageType*/) {
    if (WeaponTab* weapon = weaponTab.Get()) {
        weapon->Disable();
    }
    CharacterTab* tab = characterTab.Get();
    if (tab) {
        tab->Disable();
    }
    const bool onMainMenu = page && page == mainMenuUI.Get();
    const CharacterUpgrade* nextUpgrade = firstCharacter ? firstCharacter->GetNextUpgrade() : nullptr;
    if (!onMainMenu || LevelSystem::ActiveRoom::CurrentLevelIndex() < 1 || !nextUpgrade || !tab) {
        return;
    }
    if (!CurrencyController::HasAmount(nextUpgrade->GetCurrencyType(), nextUpgrade->Price())) {
        return;
    }
    // Set only after all checks have passed; while the step is still 0, OnInputChanged has nothing
    // to lift.
    stepNumber = STEP_TUTORIAL_ACTIVATED;
    // Left subscribed, this handler would run again when the characters page opens and disable the
    // tab once more.
    UIController::PageOpened.Remove(this, &CharacterUpgradeTutorial::OnMainMenuPageOpened);
    tab->Activate();
    // Its bob is measured in the menu's bottom panel and would carry the lifted tab away from the hand.
    tab->OnWindowClosed();
    if (Engine::Button* button = tab->Button()) {
        button->onClick.Add(this, &CharacterUpgradeTutorial::OnCharacterTabPressed);
    }
    LiftTab();
}

void CharacterUpgradeTutorial::OnCharacterTabPressed() {
    // The tab's highlight and canvas are cleared before the page takes over, and the click handler
    // goes too, so one press starts one wait for the page.
    StopHighlight();
    TutorialCanvasController::ResetTutorialCanvas();
    RemoveTabClickHandler();
    // The page takes no pointer input while it is opening; OnCharactersPageOpened turns it back
    // on.
    SetPageInput(false);
    if (IsGamepad()) {
        UICharactersPanel* page = characterPanelUI.Get();
        // An empty panel list is checked first, because front() on an empty container is
        // undefined.
        CharacterPanelUI* firstPanel = page && !page->Panels().empty() ? page->Panels().front() : nullptr;
        activatedGamepadButton = firstPanel ? firstPanel->GamepadButton() : nullptr;
        GamepadFocus::Take({page ? page->GamepadCloseButton() : nullptr, activatedGamepadButton.Get()});
    }
    UIController::PageOpened.Add(this, &CharacterUpgradeTutorial::OnCharactersPageOpened);
}

// Subscribed by the tab press and removed on its first call. The page argument is not looked at:
// the panel is found through characterPanelUI instead.
void CharacterUpgradeTutorial::OnCharactersPageOpened(UIPage* /*page*/, std::type_index /*pageType*/) {
    UIController::PageOpened.Remove(this, &CharacterUpgradeTutorial::OnCharactersPageOpened);
    UICharactersPanel* page = characterPanelUI.Get();
    CharacterPanelUI* panel = page ? page->GetPanel(FIRST_CHARACTER_TYPE) : nullptr;
    if (panel) {
        stepNumber = STEP_PAGE_OPENED;
        TutorialCanvasController::ActivateTutorialCanvas(panel->RectTransform(), true, true);
        if (IsGamepad()) {
            // The close button loses focus, while the panel's own button gets back the focus it
            // may have lost at the tab press.
            GamepadFocus::Take({page->GamepadCloseButton()});
            Highlight(panel->GamepadButton());
            GamepadFocus::Give({panel->GamepadButton()});
        } else {
            TutorialPointer::PointAt(panel->UpgradeButtonTransform());
        }
        // Added only once the panel is shown, so upgrades made before this point do not finish the
        // tutorial.
        CharactersController::OnCharacterUpgradedEvent.Add(this,
                                                           &CharacterUpgradeTutorial::OnCharacterUpgraded);
    }
    // Runs with or without a panel, since the tab press switched the input off and the page would
    // otherwise stay dead to the pointer.
    SetPageInput(true);
}

// Ends the tutorial on the first upgrade reported, whichever character it was for.
void CharacterUpgradeTutorial::OnCharacterUpgraded(CharacterType /*type*/, Character* /*character*/) {
    CharactersController::OnCharacterUpgradedEvent.Remove(this,
                                                          &CharacterUpgradeTutorial::OnCharacterUpgraded);
    // A finished tutorial must not lift the panel again at the next change of input kind.
    Control::OnInputChanged.Remove(this, &CharacterUpgradeTutorial::OnInputChanged);
    TutorialCanvasController::ResetTutorialCanvas();
    if (IsGamepad()) {
        UICharactersPanel* page = characterPanelUI.Get();
        WeaponTab* weapon = weaponTab.Get();
        // Returns the focus that the earlier steps took: LiftTab took the weapon tab, settings and
        // play buttons, and the tab press took the close button.
        GamepadFocus::Give({page ? page->GamepadCloseButton() : nullptr,
                            weapon ? weapon->GamepadButton() : nullptr, settingsGamepadButton.Get(),
                            playGamepadButton.Get()});
        StopHighlight();
    }
    FinishTutorial();
}

// Clears the old pointer or highlight before lifting again. The order matters, because Highlight
// overwrites activatedGamepadButton and the old button could then no longer be stopped.
void CharacterUpgradeTutorial::OnInputChanged(InputType /*inputType*/) {
    StopHighlight();
    TutorialCanvasController::ResetTutorialCanvas();
    if (stepNumber == STEP_PAGE_OPENED) {
        UICharactersPanel* page = characterPanelUI.Get();
        if (CharacterPanelUI* panel = page ? page->GetPanel(FIRST_CHARACTER_TYPE) : nullptr) {
            LiftPanel(*panel);
        }
    } else if (stepNumber == STEP_TUTORIAL_ACTIVATED) {
        LiftTab();
    }
}

// Used for the first lift and again after a change of input kind. The tab's own button is left out
// of the Take list, so it stays the one to press.
void CharacterUpgradeTutorial::LiftTab() {
    CharacterTab* tab = characterTab.Get();
    if (!tab) {
        return;
    }
    TutorialCanvasController::ActivateTutorialCanvas(tab->RectTransform(), false, true);
    if (IsGamepad()) {
        Highlight(tab->GamepadButton());
        WeaponTab* weapon = weaponTab.Get();
        GamepadFocus::Take({weapon ? weapon->GamepadButton() : nullptr, settingsGamepadButton.Get(),
                            playGamepadButton.Get()});
    } else if (Engine::RectTransform* rect = tab->RectTransform()) {
        TutorialPointer::PointAt(rect->transform());
    }
}

void CharacterUpgradeTutorial::LiftPanel(CharacterPanelUI& panel) {
    TutorialCanvasController::ActivateTutorialCanvas(panel.RectTransform(), true, true);
    if (IsGamepad()) {
        UICharactersPanel* page = characterPanelUI.Get();
        WeaponTab* weapon = weaponTab.Get();
        // Takes the main menu's buttons as well, because LiftTab does so only for a gamepad. If
        // the tab was clicked with a pointer and a gamepad is picked up on the page, this is the
        // first call to take their focus.
        GamepadFocus::Take({page ? page->GamepadCloseButton() : nullptr,
                            weapon ? weapon->GamepadButton() : nullptr, settingsGamepadButton.Get(),
                            playGamepadButton.Get()});
        Highlight(panel.GamepadButton());
    } else {
        TutorialPointer::PointAt(panel.UpgradeButtonTransform());
    }
}

void CharacterUpgradeTutorial::Highlight(UIGamepadButton* button) {
    // Stored even when null, so that a later StopHighlight does not reach back to an earlier
    // button.
    activatedGamepadButton = button;
    if (button) {
        button->StartHighlight();
    }
}

void CharacterUpgradeTutorial::StopHighlight() {
    if (UIGamepadButton* button = activatedGamepadButton.Get()) {
        button->StopHighLight();
    }
}

// Does nothing when the page or its raycaster is missing.
void CharacterUpgradeTutorial::SetPageInput(bool enabled) const {
    UICharactersPanel* page = characterPanelUI.Get();
    if (Engine::GraphicRaycaster* raycaster = page ? page->GraphicRaycaster() : nullptr) {
        raycaster->SetEnabled(enabled);
    }
}

// Shared by the tab press and Unload; the tab is looked up afresh, as it may be gone by then.
void CharacterUpgradeTutorial::RemoveTabClickHandler() {
    CharacterTab* tab = characterTab.Get();
    if (Engine::Button* button = tab ? tab->Button() : nullptr) {
        button->onClick.Remove(this, &CharacterUpgradeTutorial::OnCharacterTabPressed);
    }
}

}  // namespace Lumaris::Ironpact
