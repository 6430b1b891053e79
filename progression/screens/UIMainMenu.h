/*
 * Declares the menu page, its widget references and the little state it needs between show and
 * play. The page owns the two upgrade tutorials, while the dotted background and the reveal flag
 * are static, so other screens can use them without holding a page. UIGame does this to hide the
 * dots when a level opens.
 */
#pragma once

#include <memory>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/OverlayUI.h"
#include "presentation/ui/UIPage.h"
#include "progression/screens/LevelProgressionPanel.h"
#include "progression/upgradepages/CharacterTab.h"
#include "progression/upgradepages/WeaponTab.h"

namespace Lumaris::Ironpact {

// Only pointers to these types are used here, so their headers are needed just in the .cpp.
class CharacterUpgradeTutorial;
class WeaponUpgradeTutorial;

// The page between levels, over the pedestal with the next level loaded behind it: the area and its
// recommended power, the level row, the tabs and a full-screen tap that starts the level.
class UIMainMenu : public UIPage {
public:
    // The shown position is y = 0, so the panel travels 500 units in BOTTOM_PANEL_DURATION.
    static constexpr float BOTTOM_PANEL_HIDDEN_Y = -500.0f;
    static constexpr float BOTTOM_PANEL_DURATION = 0.3f;
    static constexpr float OVERLAY_DURATION = 0.3f;
    static constexpr float LOADING_DURATION = 3.0f;
    static constexpr float TABLET_EXTRA_HEIGHT = 60.0f;
    // Subtracted from the camera's far distance, so it must stay above zero to keep the dots
    // inside the view.
    static constexpr float BACKGROUND_FAR_OFFSET = 0.1f;

    Engine::Ref<Engine::RectTransform> experienceSlot;
    Engine::Ref<LevelProgressionPanel> levelProgressionPanel;
    Engine::Ref<Engine::GameObject> areaAndPowerPanel;
    Engine::Ref<Engine::GameObject> loadingcanvas;
    Engine::Ref<Engine::Text> areaText;
    Engine::Ref<Engine::Text> recomendedPowerText;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::GameObject> tapToPlayObject;
    Engine::Ref<Engine::Button> tapToPlayButton;
    Engine::Ref<Engine::RectTransform> bottomPanelRectTransform;
    Engine::Ref<Ironpact::CharacterTab> characterTab;
    // The type is qualified because the accessor WeaponTab() below uses the same name and would
    // hide it inside the class.
    Engine::Ref<Ironpact::WeaponTab> weaponTab;
    Engine::Ref<OverlayUI> overlayUI;
    Engine::RecordRef<Engine::ObjectTemplate> dotsBackPrefab;

    UIMainMenu();
    // Must stay out of line: destroying the tutorial pointers needs their complete types.
    ~UIMainMenu() override;

    void Awake() override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void UpdateLevelText();
    // Does nothing if the page is not displayed yet or play was already accepted during this show.
    void PlayButton();

    LevelProgressionPanel* GetLevelProgressionPanel() const { return levelProgressionPanel.Get(); }
    UIGamepadButton* SettingsGamepadButton() const { return settingsGamepadButton.Get(); }
    UIGamepadButton* PlayGamepadButton() const { return playGamepadButton.Get(); }
    Ironpact::CharacterTab* GetCharacterTab() const { return characterTab.Get(); }
    Ironpact::WeaponTab* WeaponTab() const { return weaponTab.Get(); }

    // Null until a background has been created or set, so callers check it first.
    static Engine::GameObject* DotsBackground() { return dotsBackground.Get(); }
    static void SetDotsBackground(Engine::GameObject* background) { dotsBackground = background; }
    static bool DontFadeRevealNextTime() { return dontFadeRevealNextTime; }
    // Set this before the menu is shown; the next PlayShowAnimation uses it up.
    static void SetDontFadeRevealNextTime(bool value) { dontFadeRevealNextTime = value; }

    // Null when the tutorial was not activated in Init, and it still returns a finished one.
    CharacterUpgradeTutorial* GetCharacterUpgradeTutorial() const { return characterUpgradeTutorial.get(); }
    WeaponUpgradeTutorial* GetWeaponUpgradeTutorial() const { return weaponUpgradeTutorial.get(); }

private:
    void CreateUpgradeTutorials();
    void StartUpgradeTutorial();
    void CreateDotsBackground();
    // Moves the panel to the given y and then calls onArrived, which may be empty.
    void MoveBottomPanel(float y, std::function<void()> onArrived);

    Engine::Ref<UIGamepadButton> settingsGamepadButton;
    Engine::Ref<UIGamepadButton> playGamepadButton;
    // One handle per animation, so a new slide or loading wait can cancel the previous one.
    TweenCaseHandle bottomPanelCase;
    TweenCaseHandle loadingCall;
    // A second tap while the level starts must not start it again.
    bool playPressed = false;
    // Owned here although TutorialController also holds the pointers, so the objects live exactly
    // as long as the page keeps them.
    std::unique_ptr<CharacterUpgradeTutorial> characterUpgradeTutorial;
    std::unique_ptr<WeaponUpgradeTutorial> weaponUpgradeTutorial;

    // Shared by all instances: creating another background replaces this reference without
    // destroying the earlier object.
    static inline Engine::Ref<Engine::GameObject> dotsBackground;
    static inline bool dontFadeRevealNextTime = false;
};
// The static members and the looked-up gamepad buttons are not listed; they are filled in at run
// time.
IRONPACT_REFLECT(UIMainMenu, experienceSlot, levelProgressionPanel, areaAndPowerPanel, loadingcanvas,
                 areaText, recomendedPowerText, settingsButton, tapToPlayObject, tapToPlayButton,
                 bottomPanelRectTransform, characterTab, weaponTab, overlayUI, dotsBackPrefab)

}  // namespace Lumaris::Ironpact
