/*
 * Drives the game-over page through timed steps. Showing it fades in the content and background
 * with both buttons locked, and tween completions then unlock revive first and continue later.
 * Hiding it stops whatever is still running, fades out, and reports the page closed when the
 * background is done. All tweens go into one list, so show, hide and destruction can each cancel
 * the lot. The buttons themselves only hand over to GameController.
 */
#include "progression/screens/UIGameOver.h"

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "gameplay/game/GameController.h"
#include "gameplay/level/GameSettings.h"
#include "presentation/audio/AudioController.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {
namespace {

// Tween setters call this on every step, so an empty reference is skipped instead of being
// dereferenced.
void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    if (Engine::CanvasGroup* own = group.Get()) {
        own->SetAlpha(alpha);
    }
}

void SetBackground(const Engine::Ref<BackgroundUI>& background, const Engine::Color& color) {
    if (BackgroundUI* own = background.Get()) {
        own->SetColor(color);
    }
}

}  // namespace

void UIGameOver::Init() {
    if (RewardedVideoButton* revive = reviveButton.Get()) {
        const LevelSystem::GameSettings* settings = GameController::Settings();
        // Without settings the button gets a default-constructed price.
        revive->Initialise([this](bool success) { Revive(success); },
                           settings ? settings->RevivePrice() : CurrencyPrice());
    }
    if (Engine::Button* button = continueButton.Get()) {
        button->onClick.Add([this] { Replay(); });
    }
}

void UIGameOver::OnDestroy() {
    KillTweens();
}

// Clearing the list afterwards keeps handles from earlier shows from piling up.
void UIGameOver::KillTweens() {
    for (const TweenCaseHandle& tween : tweens) {
        tween.KillActive();
    }
    tweens.clear();
}

void UIGameOver::SetButtonsInteractable(bool revive, bool continueToo) {
    // The revive widget wraps an inner button that may be absent, so both are checked.
    if (RewardedVideoButton* own = reviveButton.Get(); own && own->Button()) {
        own->Button()->SetInteractable(revive);
    }
    if (Engine::Button* button = continueButton.Get()) {
        button->SetInteractable(continueToo);
    }
}

void UIGameOver::PlayShowAnimation() {
    // Showing again while an old show or hide is running would leave two sets of tweens writing
    // the same alphas.
    KillTweens();
    dotsBackground.ApplyParams();
    Engine::Ref<UIGameOver> self = this;
    Engine::Ref<Engine::CanvasGroup> content = contentCanvasGroup;
    // The fade starts only after CONTENT_FADE_DELAY, so without this the content would be visible
    // during the wait.
    SetAlpha(content, 0.0f);
    tweens.push_back(Tween::DoFloat(
        0.0f, 1.0f, CONTENT_FADE, [content](float alpha) { SetAlpha(content, alpha); }, CONTENT_FADE_DELAY));

    Engine::Ref<BackgroundUI> background = dotsBackground.backgroundImage;
    SetBackground(background, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    tweens.push_back(Tween::DoFloat(0.0f, 1.0f, BACKGROUND_FADE, [background](float alpha) {
                         SetBackground(background, Engine::Color(1.0f, 1.0f, 1.0f, alpha));
                     }).OnComplete([self] {
        // The background is complete at 0.5, and only then is revive unlocked and the page
        // reported open.
        if (UIGameOver* live = self.Get()) {
            live->OnBackgroundShown();
        }
    }));

    // Both buttons stay locked until their own fade completes: revive at 0.5, continue at 3.0 +
    // 0.5 = 3.5.
    SetButtonsInteractable(false, false);
    Engine::Ref<Engine::Text> tapText = tapToContinueText;
    auto setTapAlpha = [tapText](float alpha) {
        if (Engine::Text* own = tapText.Get()) {
            // The current colour is read back and only its alpha replaced, so the text keeps its
            // tint.
            Engine::Color color = own->color();
            color.a = alpha;
            own->SetColor(color);
        }
    };
    setTapAlpha(0.0f);
    tweens.push_back(Tween::DoFloat(0.0f, 1.0f, TAP_TO_CONTINUE_FADE, setTapAlpha, TAP_TO_CONTINUE_DELAY)
                         .OnComplete([self] {
                             if (UIGameOver* live = self.Get()) {
                                 live->OnTapToContinueShown();
                             }
                         }));
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
}

void UIGameOver::OnBackgroundShown() {
    if (RewardedVideoButton* own = reviveButton.Get(); own && own->Button()) {
        own->Button()->SetInteractable(true);
    }
    UIController::OnPageOpened(this);
    UIGamepadButton::EnableTag(UIGamepadButtonTag::GameOver);
}

void UIGameOver::OnTapToContinueShown() {
    if (Engine::Button* button = continueButton.Get()) {
        button->SetInteractable(true);
    }
    // Gamepad focus comes together with the unlocked button, so a controller cannot be pointed at
    // it earlier through this path.
    if (UIGamepadButton* gamepad = tapToContinueGamepadButton.Get()) {
        gamepad->SetFocus(true);
    }
}

void UIGameOver::PlayHideAnimation() {
    // This also cancels the long wait for the continue text. Left running, it could unlock the
    // button and take focus after the page had gone.
    KillTweens();
    Engine::Ref<UIGameOver> self = this;
    Engine::Ref<Engine::CanvasGroup> content = contentCanvasGroup;
    // Starting from the current alpha avoids a jump when the page is hidden halfway through its
    // fade-in.
    const float startAlpha = content ? content->alpha() : 1.0f;
    tweens.push_back(Tween::DoFloat(startAlpha, 0.0f, HIDE_CONTENT_FADE,
                                    [content](float alpha) { SetAlpha(content, alpha); }));
    Engine::Ref<BackgroundUI> background = dotsBackground.backgroundImage;
    const Engine::Color from = background ? background->color() : Engine::Color::white;
    // The background takes 0.3 against the content's 0.2, so the closing steps hang on the
    // background tween, the last to finish.
    tweens.push_back(
        Tween::DoColor(from, Engine::Color::black, HIDE_BACKGROUND_FADE,
                       [background](const Engine::Color& color) { SetBackground(background, color); })
            .OnComplete([self] {
                if (UIGameOver* live = self.Get()) {
                    if (UIGamepadButton* gamepad = live->tapToContinueGamepadButton.Get()) {
                        gamepad->SetFocus(false);
                    }
                    UIController::OnPageClosed(live);
                }
            }));
}

void UIGameOver::Revive(bool success) {
    // A revive that fails takes the same route as Replay, but without the button sound.
    if (success) {
        GameController::OnRevive();
    } else {
        GameController::OnReplayLevel();
    }
}

void UIGameOver::Replay() {
    // Missing clips cost only the sound; the level is replayed either way.
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f);
    }
    GameController::OnReplayLevel();
}

}  // namespace Lumaris::Ironpact
