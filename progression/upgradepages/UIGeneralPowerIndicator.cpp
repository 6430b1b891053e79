/*
 * Shows the current general power as an overlay driven through static calls, which act on the
 * instance registered by Init and do nothing once it is gone. Three tween handles keep the fade,
 * the delayed text change and the pulse apart, so each can be restarted without disturbing the
 * others. Showing refreshes the number first and then fades in or jumps to full opacity.
 */
#include "progression/upgradepages/UIGeneralPowerIndicator.h"

#include <string>

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "gameplay/balance/BalanceController.h"
#include "presentation/tween/UITweenCases.h"

namespace Lumaris::Ironpact {

void UIGeneralPowerIndicator::Init() {
    instance = this;
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        // Starts transparent, so the first Show has something to fade in from.
        group->SetAlpha(0.0f);
    }
    SetArrowVisible(false);
}

void UIGeneralPowerIndicator::OnDestroy() {
    fadeTweenCase.KillActive();
    textCall.KillActive();
    pulseCase.KillActive();
}

void UIGeneralPowerIndicator::UpdateText(bool highlight) {
    UIGeneralPowerIndicator* indicator = instance.Get();
    if (!indicator) {
        return;
    }
    // A text change still waiting is replaced, so quick successive upgrades end in one update that
    // reads the power when it fires.
    indicator->textCall.KillActive();
    // The callbacks hold a reference they can test rather than a raw pointer, because the
    // indicator may be destroyed before they run.
    Engine::Ref<UIGeneralPowerIndicator> target = indicator;
    indicator->textCall = Tween::DelayedCall(highlight ? HIGHLIGHT_TEXT_DELAY : 0.0f, [target] {
        if (target) {
            target->SetPowerText();
        }
    });
    if (!highlight) {
        return;
    }
    indicator->SetArrowVisible(true);
    // Restarting the pulse drops the earlier one, so the arrow stays until the latest pulse ends,
    // 0.6 + 0.4 = 1.0 second after this call.
    indicator->pulseCase.KillActive();
    indicator->pulseCase =
        TransformTweenCases::DOPushScale(indicator->text.Get(), PULSE_SCALE, 1.0f, PULSE_GROW_TIME,
                                         PULSE_SHRINK_TIME, Ease::Type::SineIn, Ease::Type::SineOut)
            .OnComplete([target] {
                if (target) {
                    target->SetArrowVisible(false);
                }
            });
}

void UIGeneralPowerIndicator::Show() {
    UpdateText(false);
    UIGeneralPowerIndicator* indicator = instance.Get();
    if (!indicator) {
        return;
    }
    indicator->gameObject()->SetActive(true);
    // A fade-out still running must be stopped here: its completion would deactivate the object
    // that has just been shown.
    indicator->fadeTweenCase.KillActive();
    indicator->fadeTweenCase = UITweenCases::DOFade(indicator->canvasGroup.Get(), 1.0f, FADE_DURATION);
}

void UIGeneralPowerIndicator::ShowImmediately() {
    UpdateText(false);
    UIGeneralPowerIndicator* indicator = instance.Get();
    if (!indicator) {
        return;
    }
    indicator->fadeTweenCase.KillActive();
    indicator->gameObject()->SetActive(true);
    if (Engine::CanvasGroup* group = indicator->canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
}

void UIGeneralPowerIndicator::Hide() {
    UIGeneralPowerIndicator* indicator = instance.Get();
    if (!indicator) {
        return;
    }
    indicator->fadeTweenCase.KillActive();
    Engine::Ref<UIGeneralPowerIndicator> target = indicator;
    indicator->fadeTweenCase =
        UITweenCases::DOFade(indicator->canvasGroup.Get(), 0.0f, FADE_DURATION).OnComplete([target] {
            if (target) {
                // Deactivated only after the fade, since an inactive object would vanish at once.
                target->gameObject()->SetActive(false);
            }
        });
}

void UIGeneralPowerIndicator::Clear() {
    if (UIGeneralPowerIndicator* indicator = instance.Get()) {
        // Stops the fade where it is; opacity and active state are left as they stand.
        indicator->fadeTweenCase.KillActive();
    }
}

void UIGeneralPowerIndicator::SetPowerText() {
    if (Engine::Text* label = text.Get()) {
        label->SetText(std::to_string(BalanceController::CurrentGeneralPower()));
    }
}

void UIGeneralPowerIndicator::SetArrowVisible(bool visible) {
    if (Engine::Image* arrow = arrowImage.Get()) {
        arrow->gameObject()->SetActive(visible);
    }
}

}  // namespace Lumaris::Ironpact
