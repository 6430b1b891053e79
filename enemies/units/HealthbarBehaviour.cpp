/*
 * Drives a unit's bar from its health: Initialise detaches and colours the bar, OnHealthChanged
 * updates the fill, trail and text, and FollowUpdate keeps it above the unit. One tween handle
 * carries the trail and another the panel's alpha, and a running tween is killed before its handle
 * takes a new one. Initialise must come first, since health changes and following are ignored
 * until then. Image, text and group references may be unset, and their part is then skipped.
 */
#include "enemies/units/HealthbarBehaviour.h"

#include <cmath>

#include "core/tween/Ease.h"
#include "enemies/units/IHealth.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/tween/ImageTweenCases.h"
#include "presentation/tween/UITweenCases.h"

namespace Lumaris::Ironpact {

void HealthbarBehaviour::Initialise(Engine::Transform* parentTransform_, const IHealth* targetHealth_,
                                    bool showAlways_, const Engine::Vector3& defaultOffset_, int level_,
                                    bool isSpecial) {
    parentTransform = parentTransform_;
    targetHealth = targetHealth_;
    showAlways = showAlways_;
    defaultOffset = defaultOffset_;
    level = level_;
    isPanelActive = false;
    isDisabled = false;

    if (Engine::Transform* bar = healthBarTransform.Get()) {
        bar->SetParent(nullptr);
        bar->gameObject()->SetActive(true);
    }
    if (Engine::Image* fill = healthFillImage.Get()) {
        fill->SetColor(isSpecial ? specialHealthbarColor : standartHealthbarColor);
    }
    if (Engine::Image* shield = shieldImage.Get()) {
        shield->SetColor(isSpecial ? specialShieldColor : standartShieldColor);
    }
    // Fill and trail are set directly here, so the bar starts at the current health without an
    // animation. Unless showAlways is set the panel starts hidden, even for a damaged unit, until
    // the next OnHealthChanged.
    RedrawHealth();
    panelTweenCase.KillActive();
    if (Engine::CanvasGroup* group = healthBarCanvasGroup.Get()) {
        group->SetAlpha(showAlways ? 1.0f : 0.0f);
    }
    isInitialised = true;
}

void HealthbarBehaviour::RedrawHealth() {
    if (!targetHealth) {
        return;
    }
    const float ratio = HealthRatio(*targetHealth);
    if (Engine::Image* fill = healthFillImage.Get()) {
        fill->SetFillAmount(ratio);
    }
    if (Engine::Image* mask = maskFillImage.Get()) {
        mask->SetFillAmount(ratio);
    }
    const bool showsHealth = level == HEALTH_NUMBER_LEVEL;
    if (Engine::Image* shield = shieldImage.Get()) {
        shield->gameObject()->SetActive(!showsHealth);
    }
    if (showsHealth) {
        ShowHealthText();
    } else if (Engine::Text* text = healthText.Get()) {
        text->SetText(std::to_string(level));
    }
}

void HealthbarBehaviour::OnHealthChanged() {
    if (!isInitialised || isDisabled || !targetHealth) {
        return;
    }
    const float ratio = HealthRatio(*targetHealth);
    if (Engine::Image* fill = healthFillImage.Get()) {
        fill->SetFillAmount(ratio);
    }
    maskTweenCase.KillActive();
    if (Engine::Image* mask = maskFillImage.Get()) {
        // QuintIn starts slowly, so the trail lingers near the old value and closes most of the
        // gap late in the 0.3 seconds.
        maskTweenCase = ImageTweenCases::DOFillAmount(mask, ratio, MASK_DURATION, 0.0f, true)
                            .SetEasing(Ease::Type::QuintIn);
    }
    if (level == HEALTH_NUMBER_LEVEL) {
        ShowHealthText();
    }
    if (showAlways) {
        return;
    }
    // isPanelActive limits the fades to the moments health leaves or regains full. Going from 100
    // to 80 of 100 fades the panel in, a further drop to 50 starts nothing, and healing back to
    // 100 fades it out.
    if (ratio < 1.0f && !isPanelActive) {
        isPanelActive = true;
        FadePanel(1.0f, PANEL_FADE_DURATION);
    } else if (ratio >= 1.0f && isPanelActive) {
        isPanelActive = false;
        FadePanel(0.0f, PANEL_FADE_DURATION);
    }
}

void HealthbarBehaviour::FollowUpdate() {
    if (!isInitialised) {
        return;
    }
    Engine::Transform* bar = healthBarTransform.Get();
    const Engine::Transform* parent = parentTransform.Get();
    if (!bar || !parent) {
        return;
    }
    bar->SetPosition(parent->position() + defaultOffset);
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        bar->SetRotation(camera->transform()->rotation());
    }
}

void HealthbarBehaviour::EnableBar() {
    if (!isDisabled) {
        return;
    }
    isDisabled = false;
    SetBarObjectActive(true);
    FadePanel(1.0f, BAR_FADE_DURATION);
}

void HealthbarBehaviour::DisableBar() {
    if (isDisabled) {
        return;
    }
    isDisabled = true;
    FadePanel(0.0f, BAR_FADE_DURATION);
    // The callback holds its own Ref to the bar instead of this, so it does not need the component
    // to be alive when the fade completes.
    Engine::Ref<Engine::Transform> bar = healthBarTransform;
    const auto hide = [bar] {
        if (Engine::Transform* barTransform = bar.Get()) {
            barTransform->gameObject()->SetActive(false);
        }
    };
    // FadePanel leaves the handle empty when there is no canvas group; no completion would come
    // then, so the bar is hidden at once.
    if (panelTweenCase) {
        panelTweenCase.OnComplete(hide);
    } else {
        hide();
    }
}

void HealthbarBehaviour::ForceDisable() {
    isDisabled = true;
    panelTweenCase.KillActive();
    SetBarObjectActive(false);
    if (Engine::CanvasGroup* group = healthBarCanvasGroup.Get()) {
        group->gameObject()->SetActive(false);
    }
}

void HealthbarBehaviour::Destroy() {
    // With the flag set, a later OnHealthChanged returns before it reads the health, which may be
    // gone with its owner.
    isDisabled = true;
    maskTweenCase.KillActive();
    panelTweenCase.KillActive();
    if (Engine::Transform* bar = healthBarTransform.Get()) {
        Engine::Destroy(bar->gameObject());
    }
}

void HealthbarBehaviour::OnDestroy() {
    maskTweenCase.KillActive();
    panelTweenCase.KillActive();
    // Once detached the bar is no longer below this object, so it would outlive its unit.
    if (isInitialised) {
        if (Engine::Transform* bar = healthBarTransform.Get()) {
            Engine::Destroy(bar->gameObject());
        }
    }
}

float HealthbarBehaviour::HealthRatio(const IHealth& health) {
    const float maxHealth = health.MaxHealth();
    // 30 of 120 gives 0.25. The result is not clamped, so health above the maximum gives more than
    // 1.
    return maxHealth > 0.0f ? health.CurrentHealth() / maxHealth : 0.0f;
}

std::string HealthbarBehaviour::FormatHealth(float health) {
    // NaN and infinity have no whole number to cast to, so they show as 0. Otherwise 12.5 becomes
    // "13" and 12.4 becomes "12".
    if (!std::isfinite(health)) {
        return "0";
    }
    return std::to_string(static_cast<long long>(std::round(static_cast<double>(health))));
}

// Reads targetHealth without a check, so callers must test it first, as RedrawHealth and
// OnHealthChanged do.
void HealthbarBehaviour::ShowHealthText() {
    if (Engine::Text* text = healthText.Get()) {
        text->SetText(FormatHealth(targetHealth->CurrentHealth()));
    }
}

void HealthbarBehaviour::FadePanel(float alpha, float duration) {
    panelTweenCase.KillActive();
    panelTweenCase.Reset();
    if (Engine::CanvasGroup* group = healthBarCanvasGroup.Get()) {
        panelTweenCase = UITweenCases::DOFade(group, alpha, duration, 0.0f, true);
    }
}

void HealthbarBehaviour::SetBarObjectActive(bool active) {
    if (Engine::Transform* bar = healthBarTransform.Get()) {
        bar->gameObject()->SetActive(active);
    }
}

}  // namespace Lumaris::Ironpact
