/*
 * Keeps what the upgrade tutorial must remember between the events that drive it. The save record
 * answers the active, finished and progress queries, while the step and the running flag live in
 * this object. UI objects are kept as Engine::Ref handles and are fetched and checked for null at
 * the point of use.
 */
#pragma once

#include <memory>
#include <typeindex>

#include "engine/scene/Ref.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterType.h"
#include "presentation/input/InputType.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/UIPage.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/tutorial/ITutorial.h"
#include "progression/tutorial/TutorialBaseSave.h"
#include "progression/upgradepages/CharacterTab.h"
#include "progression/upgradepages/UICharactersPanel.h"
#include "progression/upgradepages/WeaponTab.h"

namespace Lumaris::Ironpact {

// Leads a player who can afford it from the main menu's character tab to the first character's upgrade
// button. The step is kept in memory only: leaving part-way starts again from the tab next time.
class CharacterUpgradeTutorial : public ITutorial {
public:
    // Selects both the character whose next upgrade is priced and the panel that is lifted.
    static constexpr CharacterType FIRST_CHARACTER_TYPE = CharacterType::Character_01;
    // Step values start at 1, so the initial 0 means that nothing has been lifted yet.
    static constexpr int STEP_TUTORIAL_ACTIVATED = 1;
    static constexpr int STEP_PAGE_OPENED = 2;

    CharacterUpgradeTutorial();
    ~CharacterUpgradeTutorial() override;
    // Not copyable: the controller and the events are given this object's address, which a copy
    // would not share.
    CharacterUpgradeTutorial(const CharacterUpgradeTutorial&) = delete;
    CharacterUpgradeTutorial& operator=(const CharacterUpgradeTutorial&) = delete;

    Ironpact::TutorialID TutorialID() const override { return TutorialID::CharacterUpgrade; }
    // False until Initialise has fetched the save record, as is IsFinished; Progress gives 0.
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }

    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override;

    int StepNumber() const { return stepNumber; }
    // Tells whether StartTutorial has run, whereas IsActive reads the save record.
    bool IsRunning() const { return isActive; }

private:
    void OnMainMenuPageOpened(UIPage* page, std::type_index pageType);
    void OnCharacterTabPressed();
    void OnCharactersPageOpened(UIPage* page, std::type_index pageType);
    void OnCharacterUpgraded(CharacterType type, Character* character);
    void OnInputChanged(InputType inputType);

    void LiftTab();
    void LiftPanel(CharacterPanelUI& panel);
    void Highlight(UIGamepadButton* button);
    void StopHighlight();
    void SetPageInput(bool enabled) const;
    void RemoveTabClickHandler();

    std::shared_ptr<TutorialBaseSave> saveData;
    // Not owned, and may be null; it is checked before its next upgrade is asked for.
    Character* firstCharacter = nullptr;
    Engine::Ref<UIMainMenu> mainMenuUI;
    Engine::Ref<UICharactersPanel> characterPanelUI;
    Engine::Ref<CharacterTab> characterTab;
    Engine::Ref<WeaponTab> weaponTab;
    bool isActive = false;
    int stepNumber = 0;
    // The button StopHighlight acts on, replaced by each call to Highlight.
    Engine::Ref<UIGamepadButton> activatedGamepadButton;
    Engine::Ref<UIGamepadButton> settingsGamepadButton;
    Engine::Ref<UIGamepadButton> playGamepadButton;
    bool isInitialised = false;
};

}  // namespace Lumaris::Ironpact
