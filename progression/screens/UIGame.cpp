/*
 * Runs the in-level page: room dots, coin text, a general screen fade, and pausing. Awake builds
 * the dot pool and wires the three pause buttons, and InitRoomsUI then fills the dots for a level
 * before UpdateReachedRoomUI lights them. Pausing sets the global time scale to zero; it returns
 * to one either on resume or in ReturnToMenu after an exit. Each kind of tween has its own handle,
 * which is killed before a new one starts.
 */
#include "progression/screens/UIGame.h"

#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "gameplay/drop/ItemDropBehaviour.h"
#include "gameplay/game/GameController.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/RoomData.h"
#include "presentation/audio/CustomMusicController.h"
#include "presentation/camera/CameraController.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/tween/GraphicTweenCases.h"
#include "presentation/tween/UITweenCases.h"
#include "presentation/ui/Overlay.h"
#include "presentation/ui/OverlayUI.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/CurrencyHelper.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {

using LevelSystem::LevelController;

void UIGame::Awake() {
    // Without the prefab no pool is made, and InitRoomsUI then leaves the row of dots empty.
    if (const Engine::ObjectTemplate* indicator = roomIndicatorUIPrefab.Get()) {
        roomIndicatorsPool =
            std::make_unique<PoolGeneric<UIRoomIndicator>>(indicator, indicator->name(), roomsHolder.Get());
    }
    if (Engine::Button* pause = pauseButton.Get()) {
        pause->onClick.Add(this, &UIGame::OnPauseButtonClicked);
    }
    if (Engine::Button* exit = pauseExitButton.Get()) {
        exit->onClick.Add(this, &UIGame::OnExitButtonClicked);
    }
    if (Engine::Button* resume = pauseResumeButton.Get()) {
        resume->onClick.Add(this, &UIGame::OnResumeButtonClicked);
    }
}

void UIGame::Start() {
    const LevelSystem::GameSettings* settings = LevelController::LevelSettings();
    if (AttackButtonBehavior* attack = attackButton.Get()) {
        // With no settings available the attack button is hidden, the same as when the setting is
        // off.
        attack->gameObject()->SetActive(settings && settings->UseAttackButton());
    }
}

void UIGame::OnDestroy() {
    if (roomIndicatorsPool) {
        // The manager works on the raw pointer, so it must run before reset() frees the pool.
        PoolManager::DestroyPool(roomIndicatorsPool.get());
        roomIndicatorsPool.reset();
    }
}

void UIGame::Init() {
    if (Joystick* stick = joystick.Get()) {
        stick->Initialise(UIController::MainCanvas());
    }
}

void UIGame::PlayShowAnimation() {
    OverlayUI::HideOverlay();
    if (Engine::Button* pause = pauseButton.Get()) {
        pause->gameObject()->SetActive(true);
    }
    // The page counts as open at once, without waiting for the delayed gamepad switch below.
    UIController::OnPageOpened(this);
    if (Engine::GameObject* dots = UIMainMenu::DotsBackground()) {
        dots->SetActive(false);
    }
    // Showing the page again within the delay restarts the wait, so one pending switch of tags
    // remains.
    gamepadTagsCall.KillActive();
    gamepadTagsCall = Tween::DelayedCall(GAMEPAD_TAGS_DELAY, [] {
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        UIGamepadButton::DisableTag(UIGamepadButtonTag::MainMenu);
    });
}

void UIGame::PlayHideAnimation() {
    OverlayUI::HideOverlay();
    UIController::OnPageClosed(this);
}

void UIGame::InitRoomsUI(const std::vector<LevelSystem::RoomData>& rooms) {
    // The previous level's dots are switched off before the list is cleared, because afterwards
    // the page has no handle left to reach them.
    for (const Engine::Ref<UIRoomIndicator>& indicator : roomIndicators) {
        if (indicator) {
            indicator->gameObject()->SetActive(false);
        }
    }
    roomIndicators.clear();
    reachedRoom = 0;
    for (std::size_t i = 0; i < rooms.size() && roomIndicatorsPool; ++i) {
        UIRoomIndicator* indicator = roomIndicatorsPool->GetPooledComponent();
        // Running out of dots ends the row early, so there can be fewer indicators than rooms.
        if (!indicator) {
            break;
        }
        // Moving each dot to the end keeps the on-screen order equal to the room order, whatever
        // order the pool hands them out in.
        indicator->transform()->SetAsLastSibling();
        roomIndicators.emplace_back(indicator);
        indicator->Init();
        if (i == 0) {
            indicator->SetAsReached();
        }
    }
    if (Engine::Text* area = areaText.Get()) {
        area->SetText(LevelController::GetCurrentAreaText());
    }
}

// Past the last room the index wraps onto the first indicator, which is lit already.
void UIGame::UpdateReachedRoomUI(int index) {
    // The raw index is stored before any wrapping, and even when there are no dots, so
    // ReachedRoom() can exceed the last dot.
    reachedRoom = index;
    if (roomIndicators.empty()) {
        return;
    }
    const int count = static_cast<int>(roomIndicators.size());
    // The second modulo handles negative indices. With 5 dots, 5 gives 0, and -1 gives -1 + 5 = 4.
    const int wrapped = ((index % count) + count) % count;
    if (UIRoomIndicator* indicator = roomIndicators[static_cast<std::size_t>(wrapped)].Get()) {
        indicator->SetAsReached();
    }
}

void UIGame::UpdateCoinsText(int amount) {
    if (Engine::Text* coins = coinsText.Get()) {
        coins->SetText(CurrencyHelper::Format(amount));
    }
}

void UIGame::FadeAnimation(float time, float startAlpha, float targetAlpha, Ease::Type easing,
                           std::function<void()> callback, bool disableOnComplete) {
    Engine::Image* image = fadeImage.Get();
    // Without an image nothing fades and the callback is not run, unlike FadePausePanel, which
    // runs its callback anyway.
    if (!image) {
        return;
    }
    fadeImageCase.KillActive();
    image->gameObject()->SetActive(true);
    image->SetAlpha(startAlpha);
    // The lambda holds a Ref and tests it when the fade ends, so it does not rely on the raw
    // pointer staying valid.
    Engine::Ref<Engine::Image> fade = image;
    fadeImageCase = GraphicTweenCases::DOFade(image, targetAlpha, time)
                        .SetEasing(easing)
                        .OnComplete([fade, callback = std::move(callback), disableOnComplete] {
                            // The callback runs before the image is switched off, so with
                            // disableOnComplete set the image ends up inactive even if the
                            // callback turned it on.
                            if (callback) {
                                callback();
                            }
                            if (disableOnComplete && fade) {
                                fade->gameObject()->SetActive(false);
                            }
                        });
}

// Pause state is read from the panel itself, so this stays true during the resume fade, although
// time already runs.
bool UIGame::IsPaused() const {
    const Engine::GameObject* panel = pausePanelObject.Get();
    return panel && panel->activeSelf();
}

void UIGame::OnPauseButtonClicked() {
    Engine::Time::timeScale = 0.0f;
    if (Engine::GameObject* panel = pausePanelObject.Get()) {
        panel->SetActive(true);
    }
    FadePausePanel(0.0f, 1.0f, {});
}

void UIGame::OnResumeButtonClicked() {
    // Outside an active game the click is ignored, and both the time scale and the panel stay as
    // they are.
    if (!GameController::IsGameActive()) {
        return;
    }
    Engine::Time::timeScale = 1.0f;
    // The panel is hidden when its fade ends, so that the fade can be seen. The lambda holds the
    // panel's own Ref and does not need the page.
    Engine::Ref<Engine::GameObject> panel = pausePanelObject;
    FadePausePanel(1.0f, 0.0f, [panel] {
        if (panel) {
            panel->SetActive(false);
        }
    });
}

void UIGame::OnExitButtonClicked() {
    // The time scale is left alone here: after a pause it stays at zero until ReturnToMenu runs
    // under the overlay.
    GameController::OnLevelExit();
    UIController::HidePage<UIGame>();
    for (ItemDropBehaviour* drop : Engine::SceneManager::FindObjectsOfType<ItemDropBehaviour>()) {
        drop->ItemDisable();
    }
    // The overlay finishes later, so the page is held by Ref and the return is skipped if it has
    // gone by then.
    Engine::Ref<UIGame> self = this;
    Overlay::Show(EXIT_OVERLAY_DURATION, [self] {
        if (self) {
            self->ReturnToMenu();
        }
    });
}

// Runs under the overlay: the level goes, time runs again and the menu comes back with the same level
// loaded behind it.
void UIGame::ReturnToMenu() {
    // The played level must go before LoadCurrentLevel below brings in the one shown behind the
    // menu.
    LevelController::UnloadLevel();
    Engine::Time::timeScale = 1.0f;
    // A pause fade may still be running, so it is stopped before its panel is switched off.
    pauseFadeCase.KillActive();
    if (Engine::GameObject* panel = pausePanelObject.Get()) {
        panel->SetActive(false);
    }
    CustomMusicController::PlayMenuMusic();
    CameraController::SetCameraShiftState(false);
    GameController::EnableCamera(CameraType::Menu);
    UIController::ShowPage<UIMainMenu>();
    LevelController::LoadCurrentLevel();
    Overlay::Hide(EXIT_OVERLAY_DURATION, {});
}

void UIGame::FadePausePanel(float from, float to, std::function<void()> onFaded) {
    Engine::CanvasGroup* group = pausePanelCanvasGroup.Get();
    pauseFadeCase.KillActive();
    // With no canvas group the callback runs immediately, so resuming still closes the panel.
    if (!group) {
        if (onFaded) {
            onFaded();
        }
        return;
    }
    // The start value is applied outright: resuming when the fade-in has reached 0.5 jumps to 1
    // and fades down from there.
    group->SetAlpha(from);
    pauseFadeCase =
        UITweenCases::DOFade(group, to, PAUSE_FADE_DURATION, 0.0f, true).OnComplete(std::move(onFaded));
}

}  // namespace Lumaris::Ironpact
