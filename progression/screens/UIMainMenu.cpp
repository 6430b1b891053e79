/*
 * Runs the menu between levels, from its setup to the start of play. Init prepares the tabs,
 * tutorials and dotted background, and PlayShowAnimation slides the bottom panel up and reports
 * the page open once it arrives. PlayButton reverses this: it slides the panel away, covers the
 * screen with the overlay and starts the level beneath it. MoveBottomPanel serves both directions,
 * and its callback carries the step that must wait for the slide.
 */
#include "progression/screens/UIMainMenu.h"

#include <string>

#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/level/LevelController.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/tween/RectTransformTweenCases.h"
#include "presentation/ui/Overlay.h"
#include "presentation/ui/UIController.h"
#include "progression/tutorial/CharacterUpgradeTutorial.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/WeaponUpgradeTutorial.h"

namespace Lumaris::Ironpact {

using LevelSystem::LevelController;

// Constructor and destructor are defined here because the unique_ptr members need the complete
// tutorial types, which the header only forward-declares.
UIMainMenu::UIMainMenu() = default;

// The tutorials leave the controller's list and drop their listeners with the page.
UIMainMenu::~UIMainMenu() = default;

void UIMainMenu::Awake() {
    if (Engine::Button* play = tapToPlayButton.Get()) {
        play->onClick.Add(this, &UIMainMenu::PlayButton);
    }
}

void UIMainMenu::Init() {
    if (Engine::Button* settings = settingsButton.Get()) {
        // The gamepad component is looked up once on the button's own object and kept for the
        // accessors.
        settingsGamepadButton = settings->GetComponent<UIGamepadButton>();
    }
    if (Engine::Button* play = tapToPlayButton.Get()) {
        playGamepadButton = play->GetComponent<UIGamepadButton>();
    }
    if (LevelProgressionPanel* panel = levelProgressionPanel.Get()) {
        panel->Initialise();
    }
    if (Ironpact::CharacterTab* tab = characterTab.Get()) {
        tab->Initialise();
    }
    if (Ironpact::WeaponTab* tab = weaponTab.Get()) {
        tab->Initialise();
    }
    if (OverlayUI* overlay = overlayUI.Get()) {
        overlay->Initialise();
    }
    // Tutorials must exist before the first show, since PlayShowAnimation tries to start one.
    CreateUpgradeTutorials();
    CreateDotsBackground();
    Engine::RectTransform* bottom = bottomPanelRectTransform.Get();
    if (bottom && UIController::IsTablet()) {
        // The extra height is added to the current size, so Init should run once per page: a
        // height of 200 becomes 260, and a second run would make it 320.
        bottom->SetSizeDelta(bottom->sizeDelta() + Engine::Vector2(0.0f, TABLET_EXTRA_HEIGHT));
    }
}

void UIMainMenu::CreateUpgradeTutorials() {
    if (TutorialController::ActivateCharacterTutorial()) {
        characterUpgradeTutorial = std::make_unique<CharacterUpgradeTutorial>();
        // The controller gets a raw pointer; ownership stays with the page.
        TutorialController::ActivateTutorial(characterUpgradeTutorial.get());
    }
    if (TutorialController::ActivateWeaponTutorial()) {
        weaponUpgradeTutorial = std::make_unique<WeaponUpgradeTutorial>();
        TutorialController::ActivateTutorial(weaponUpgradeTutorial.get());
    }
}

// The character tutorial comes first; the weapon one waits for a later visit.
void UIMainMenu::StartUpgradeTutorial() {
    if (characterUpgradeTutorial && !characterUpgradeTutorial->IsFinished()) {
        characterUpgradeTutorial->StartTutorial();
    } else if (weaponUpgradeTutorial && !weaponUpgradeTutorial->IsFinished()) {
        weaponUpgradeTutorial->StartTutorial();
    }
}

// The dotted canvas sits just inside the far plane, behind the pedestal and the level.
void UIMainMenu::CreateDotsBackground() {
    // Without the prefab the static reference is left as it was.
    const Engine::ObjectTemplate* original = dotsBackPrefab.Get();
    if (!original) {
        return;
    }
    Engine::GameObject* background = Engine::Instantiate(*original);
    dotsBackground = background;
    if (auto* backgroundCanvas = background->GetComponent<Engine::Canvas>()) {
        Engine::Camera* camera = Engine::Camera::main();
        backgroundCanvas->worldCamera = camera;
        if (camera) {
            // A far plane at 100 puts the canvas at 99.9. Exactly at the far plane it would risk
            // being clipped.
            backgroundCanvas->planeDistance = camera->farClipPlane - BACKGROUND_FAR_OFFSET;
        }
    }
    // It stays hidden until the menu is shown; UIGame hides it again when play begins.
    background->SetActive(false);
}

void UIMainMenu::UpdateLevelText() {
    if (Engine::Text* area = areaText.Get()) {
        area->SetText(LevelController::GetCurrentAreaText());
    }
    if (Engine::Text* power = recomendedPowerText.Get()) {
        power->SetText(std::to_string(BalanceController::PowerRequirement()));
    }
}

void UIMainMenu::PlayShowAnimation() {
    // Rearms the play button, which locks itself after the first accepted tap.
    playPressed = false;
    StartUpgradeTutorial();
    OverlayUI::ShowOverlay();
    if (Ironpact::CharacterTab* tab = characterTab.Get()) {
        tab->OnWindowOpened();
    }
    if (Ironpact::WeaponTab* tab = weaponTab.Get()) {
        tab->OnWindowOpened();
    }
    if (LevelProgressionPanel* panel = levelProgressionPanel.Get()) {
        panel->Show();
    }
    if (Engine::RectTransform* bottom = bottomPanelRectTransform.Get()) {
        // The panel is placed at the hidden position first, so the slide in starts from below
        // every time.
        bottom->SetAnchoredPosition({0.0f, BOTTOM_PANEL_HIDDEN_Y});
    }
    // Page and gamepad tag become active only on arrival. With no panel assigned, MoveBottomPanel
    // runs this immediately.
    MoveBottomPanel(0.0f, [this] {
        UIController::OnPageOpened(this);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::MainMenu);
    });
    if (Engine::GameObject* tap = tapToPlayObject.Get()) {
        tap->SetActive(true);
    }
    // The flag works for one show: it skips the overlay fade and clears itself, so the next show
    // fades normally.
    if (dontFadeRevealNextTime) {
        dontFadeRevealNextTime = false;
    } else {
        Overlay::Hide(OVERLAY_DURATION, {});
    }
    if (Engine::GameObject* dots = dotsBackground.Get()) {
        dots->SetActive(true);
    }
}

void UIMainMenu::PlayHideAnimation() {
    // Closing is reported at once, because PlayButton has already started the exit animation.
    UIController::OnPageClosed(this);
    if (Engine::GameObject* tap = tapToPlayObject.Get()) {
        tap->SetActive(false);
    }
}

void UIMainMenu::PlayButton() {
    // The tap area is switched on before the slide ends, so taps that come before the page is
    // displayed are dropped here.
    if (playPressed || !isPageDisplayed) {
        return;
    }
    playPressed = true;
    PlayButtonSound();
    if (Engine::GameObject* loading = loadingcanvas.Get()) {
        loading->SetActive(true);
    }
    if (LevelProgressionPanel* panel = levelProgressionPanel.Get()) {
        panel->Hide();
    }
    // The tabs close only after the panel is out of sight. They are captured as Refs and checked,
    // so the lambda does not need the page.
    MoveBottomPanel(BOTTOM_PANEL_HIDDEN_Y, [characters = characterTab, weapons = weaponTab] {
        if (characters) {
            characters->OnWindowClosed();
        }
        if (weapons) {
            weapons->OnWindowClosed();
        }
    });
    Overlay::Show(OVERLAY_DURATION, [] {
        // The level starts once the overlay has covered the screen, and the overlay is lifted
        // straight after.
        LevelController::OnGameStarted(false);
        Overlay::Hide(OVERLAY_DURATION, {});
    });
    Engine::Ref<Engine::GameObject> loading = loadingcanvas;
    loadingCall.KillActive();
    // The loading canvas goes away after a fixed 3.0, however long the level start takes.
    loadingCall = Tween::DelayedCall(LOADING_DURATION, [loading] {
        if (loading) {
            loading->SetActive(false);
        }
        Engine::Debug::Log("Done!");
    });
}

void UIMainMenu::MoveBottomPanel(float y, std::function<void()> onArrived) {
    // Play may be pressed while another slide runs, and two slides would both write the panel's
    // position.
    bottomPanelCase.KillActive();
    Engine::RectTransform* bottom = bottomPanelRectTransform.Get();
    if (!bottom) {
        // A missing panel must not hold up the caller, so the follow-up step runs right away.
        if (onArrived) {
            onArrived();
        }
        return;
    }
    bottomPanelCase =
        RectTransformTweenCases::DOAnchoredPosition(bottom, Engine::Vector2(0.0f, y), BOTTOM_PANEL_DURATION,
                                                    0.0f, false, UpdateMethod::PerFrame)
            .SetEasing(Ease::Type::CubicOut)
            .OnComplete(std::move(onArrived));
}

}  // namespace Lumaris::Ironpact
