/*
 * Declares a tutorial whose saved and running states are kept apart: the queries for active,
 * finished and progress read saveData, while StepNumber and IsRunning read plain members that
 * start afresh with each object. The private handlers are reached through events, which are
 * subscribed from StartTutorial onwards.
 */
#pragma once

#include <memory>
#include <typeindex>

#include "engine/scene/Ref.h"
#include "gameplay/weapons/WeaponData.h"
#include "gameplay/weapons/WeaponType.h"
#include "presentation/input/InputType.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/UIPage.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/tutorial/ITutorial.h"
#include "progression/tutorial/TutorialBaseSave.h"
#include "progression/upgradepages/CharacterTab.h"
#include "progression/upgradepages/UIWeaponPage.h"
#include "progression/upgradepages/WeaponTab.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris::Ironpact {

// Leads a player who can afford it from the main menu's weapon tab to the pistol's upgrade button, once
// the character tutorial is behind them. The step is kept in memory only.
class WeaponUpgradeTutorial : public ITutorial {
public:
    // Used both to find the upgrade and to pick the panel, so that the two stay on the same
    // weapon.
    static constexpr WeaponType FIRST_WEAPON_TYPE = WeaponType::MyPistol;
    static constexpr int STEP_TUTORIAL_ACTIVATED = 1;
    static constexpr int STEP_PAGE_OPENED = 2;

    WeaponUpgradeTutorial();
    ~WeaponUpgradeTutorial() override;
    // TutorialController and the events are given this object's address, which a copy would not
    // share.
    WeaponUpgradeTutorial(const WeaponUpgradeTutorial&) = delete;
    WeaponUpgradeTutorial& operator=(const WeaponUpgradeTutorial&) = delete;

    Ironpact::TutorialID TutorialID() const override { return TutorialID::WeaponUpgrade; }
    // Reads the saved flag, not the member isActive, which IsRunning returns. Until Initialise has
    // fetched saveData this is false, as is IsFinished, and Progress is 0.
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }

    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override;

    int StepNumber() const { return stepNumber; }
    bool IsRunning() const { return isActive; }

private:
    void OnMainMenuPageOpened(UIPage* page, std::type_index pageType);
    void OnWeaponTabPressed();
    void OnWeaponPageOpened(UIPage* page, std::type_index pageType);
    void OnWeaponUpgraded();
    void OnInputChanged(InputType inputType);

    void LiftTab();
    void LiftPanel(WeaponPanelUI& panel);
    void Highlight(UIGamepadButton* button);
    void StopHighlight();
    void SetPageInput(bool enabled) const;
    void RemoveTabClickHandler();
    void DisableTabs() const;

    std::shared_ptr<TutorialBaseSave> saveData;
    // Needed only in Initialise, to learn the upgrade type.
    WeaponData* weaponData = nullptr;
    // Owned by the upgrades database, which outlives the menu.
    BaseWeaponUpgrade* weaponUpgrade = nullptr;
    Engine::Ref<UIMainMenu> mainMenuUI;
    Engine::Ref<UIWeaponPage> weaponPageUI;
    Engine::Ref<WeaponTab> weaponTab;
    Engine::Ref<CharacterTab> characterTab;
    bool isActive = false;
    // 0 before anything is lifted, 1 from the lifting of the tab, 2 from the lifting of the panel.
    // It stays at 2 after the tutorial ends.
    int stepNumber = 0;
    // The button last passed to Highlight, or null if that call had none.
    Engine::Ref<UIGamepadButton> activatedGamepadButton;
    Engine::Ref<UIGamepadButton> settingsGamepadButton;
    Engine::Ref<UIGamepadButton> playGamepadButton;
    bool isInitialised = false;
};

}  // namespace Lumaris::Ironpact
