/*
 * Plays the progress towards the next character as a chain: the panel grows, the bar fills, then
 * the result appears. SetData has to come before PlayShowAnimation, which reads the stored values
 * and starts the chain. Each step starts the next from its completion callback, and only the last
 * one, ShowResult, reports the page as opened. StopAnimations cuts the chain at any point and is
 * called on show, hide and disable.
 */
#include "progression/screens/UICharacterSuggestion.h"

#include <algorithm>
#include <string>

#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/math/Mathf.h"
#include "gameplay/characters/Character.h"
#include "gameplay/game/GameController.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/tween/RectTransformTweenCases.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void UICharacterSuggestion::Init() {
    if (Engine::Button* button = continueButton.Get()) {
        // Clearing first keeps a repeated Init from running the handler twice per click; it also
        // drops listeners added elsewhere.
        button->onClick.Clear();
        button->onClick.Add(this, &UICharacterSuggestion::ContinueButton);
    }
}

void UICharacterSuggestion::SetData(float last, float current, const Character* character) {
    lastProgression = last;
    currentProgression = current;
    characterData = character;
}

void UICharacterSuggestion::PlayShowAnimation() {
    StopAnimations();
    SetActive(nextCharacterText, true);
    SetActive(fillbarObject, true);
    SetActive(characterUnlockedText, false);
    SetActive(lightBeamImage, false);
    SetActive(unlockedTextObject, false);
    SetActive(continueText, false);
    // With no character or no stages both images keep their current sprites, and the rest of the
    // animation still runs.
    const CharacterStageData* firstStage =
        characterData && !characterData->Stages().empty() ? &characterData->Stages().front() : nullptr;
    if (Engine::Image* image = characterImage.Get(); image && firstStage) {
        image->SetSprite(firstStage->PreviewSprite());
    }
    if (Engine::Image* fill = characterFillImage.Get(); fill && firstStage) {
        fill->SetSprite(firstStage->LockedSprite());
    }
    SetProgress(lastProgression);
    if (Engine::Text* percentage = persentageText.Get()) {
        // The level's experience may carry past the next character; the way is then simply done.
        const float shown = std::clamp(currentProgression, 0.0f, 1.0f);
        // Truncation keeps 100% for a finished way: 0.999 shows 99%, while 1.3 is clamped and
        // shows 100%. The text shows the final value at once, ahead of the bar.
        percentage->SetText(std::to_string(Engine::Mathf::TruncateToInt(shown * 100.0f)) + "%");
    }
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    Engine::RectTransform* panel = panelRectTransform.Get();
    // Without a panel there is nothing to grow, so the chain starts at its second step.
    if (!panel) {
        ShowProgress();
        return;
    }
    panel->SetSizeDelta({0.0f, COLLAPSED_HEIGHT});
    // BackOut overshoots, so the panel rises a little above its final height before it settles.
    panelCase = RectTransformTweenCases::DOSize(panel, Engine::Vector2(0.0f, EXPANDED_HEIGHT),
                                                EXPAND_DURATION, 0.0f, false, UpdateMethod::PerFrame)
                    .SetEasing(Ease::Type::BackOut)
                    .OnComplete([this] { ShowProgress(); });
}

void UICharacterSuggestion::ShowProgress() {
    progressCase = Tween::DoFloat(lastProgression, currentProgression, PROGRESS_DURATION,
                                  [this](float progression) { SetProgress(progression); })
                       .SetEasing(Ease::Type::CubicOut)
                       .OnComplete([this] { ShowResult(); });
}

void UICharacterSuggestion::ShowResult() {
    SetActive(continueText, true);
    // Reaching exactly 1 already counts as unlocked; below that the bar and the next-character
    // text stay as they are.
    if (currentProgression >= 1.0f) {
        SetActive(nextCharacterText, false);
        SetActive(fillbarObject, false);
        SetActive(characterUnlockedText, true);
        SetActive(unlockedTextObject, true);
        if (Engine::GameObject* beam = lightBeamImage.Get()) {
            beam->SetActive(true);
            // Starts from nothing, so the beam grows out to full scale.
            beam->transform()->SetLocalScale(Engine::Vector3(0.0f));
            lightBeamCase = TransformTweenCases::DOScale(beam->transform(), 1.0f, LIGHT_BEAM_DURATION)
                                .SetEasing(Ease::Type::BackOut);
        }
    }
    UIGamepadButton::EnableTag(UIGamepadButtonTag::CharacterSuggestion);
    UIController::OnPageOpened(this);
}

// The bar fills with the progress while the silhouette over the character shrinks by as much.
void UICharacterSuggestion::SetProgress(float progression) const {
    if (SlicedFilledImage* bar = fillbarImage.Get()) {
        bar->SetFillAmount(progression);
    }
    // At a progress of 0.25 the bar is a quarter full and the silhouette still covers 0.75 of the
    // picture.
    if (Engine::Image* fill = characterFillImage.Get()) {
        fill->SetFillAmount(1.0f - progression);
    }
}

// Only asks for the page to be hidden; the game hears of it from PlayHideAnimation.
void UICharacterSuggestion::ContinueButton() {
    UIController::HidePage<UICharacterSuggestion>();
    PlayButtonSound();
}

void UICharacterSuggestion::PlayHideAnimation() {
    // Stopped before the page is reported closed, so that no late step can call ShowResult and
    // report it opened again.
    StopAnimations();
    UIController::OnPageClosed(this);
    GameController::OnCharacterSugessionClosed();
}

// The tween callbacks hold a bare `this`, so none may be left running once the page is switched
// off.
void UICharacterSuggestion::OnDisable() {
    StopAnimations();
}

void UICharacterSuggestion::StopAnimations() {
    panelCase.KillActive();
    progressCase.KillActive();
    lightBeamCase.KillActive();
}

}  // namespace Lumaris::Ironpact
