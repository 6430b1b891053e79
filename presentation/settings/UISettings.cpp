/*
 * Runs the settings page: its panel size, its show and hide animations, the frame rate slider and
 * the ways to close it. Init records the panel's place and the background's alpha, and the
 * animations later work relative to those two values. Showing and hiding each start a panel move
 * and a background fade side by side, and the end of the fade reports the page to UIController.
 * Any new animation first kills the running pair.
 */
#include "presentation/settings/UISettings.h"

#include <cmath>
#include <string>

#include "core/tween/Tween.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "presentation/settings/SettingsElementsGroup.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

std::string UISettings::MissingReference() const {
    if (!panelRectTransform || !contentRectTransform || !backgroundImage) {
        return "the settings page needs \"panelRectTransform\", \"contentRectTransform\" and "
               "\"backgroundImage\"";
    }
    return {};
}

void UISettings::Init() {
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.Add(this, &UISettings::OnCloseButtonClicked);
    }
    if (Engine::Image* background = backgroundImage.Get()) {
        Engine::GameObject* object = background->gameObject();
        // A trigger already on the background is reused, so handlers added to it by others stay in
        // place.
        auto* trigger = object->GetComponent<Engine::EventTrigger>();
        if (!trigger) {
            trigger = object->AddComponent<Engine::EventTrigger>();
        }
        Engine::Ref<UISettings> self(this);
        trigger->Add(Engine::EventTriggerType::PointerDown).Add([self](Engine::BaseEventData&) {
            if (UISettings* settings = self.Get()) {
                settings->OnBackgroundClicked();
            }
        });
        // The alpha set in the scene is the target of the show fade, so it must be read before the
        // first fade changes it.
        defaultAlpha = background->color().a;
    }
    if (Engine::RectTransform* panel = panelRectTransform.Get()) {
        // The resting place, from which MovePanel measures its offsets; read later, it could catch
        // the panel in mid-move.
        panelPlace = panel->anchoredPosition();
    }
}

void UISettings::Start() {
    if (Engine::Slider* slider = fpsSlider.Get()) {
        // The value is set before the handler is added, so the rate is applied once, by the direct
        // call below.
        slider->SetValue(static_cast<float>(dafaultFPS));
        slider->onValueChanged.Add(this, &UISettings::UpdateFPS);
        UpdateFPS(slider->value());
    }
}

void UISettings::UpdateFPS(float sliderValue) {
    const int fps = Engine::Mathf::RoundToInt(sliderValue);
    Engine::Application::SetTargetFrameRate(fps);
    // Vertical sync is turned off so that the display's refresh does not set the pace in place of
    // the target.
    Engine::QualitySettings::SetVSyncCount(0);
    if (Engine::Text* text = fpsText.Get()) {
        text->SetText(std::to_string(fps));
    }
}

void UISettings::RecalculatePanelSize() {
    Engine::RectTransform* content = contentRectTransform.Get();
    Engine::RectTransform* panel = panelRectTransform.Get();
    if (!content || !panel) {
        return;
    }
    // The content's size delta counts as margin, whatever its sign. With a delta of -40, two shown
    // rows of 100 and one hidden row, the panel becomes 40 + 100 + 100 = 240 high.
    float height = std::fabs(content->sizeDelta().y);
    for (const Engine::Transform* child : content->transform()->children()) {
        const Engine::GameObject* object = child->gameObject();
        const auto* element = object->GetComponent<Engine::RectTransform>();
        if (!element) {
            continue;
        }
        const auto* group = object->GetComponent<SettingsElementsGroup>();
        // A group counts by its children, so a row whose buttons are all hidden adds no height
        // even if its own object is active.
        const bool shown = group ? group->IsGroupActive() : object->activeSelf();
        if (shown) {
            height += element->rect().height;
        }
    }
    panel->SetSizeDelta({panel->sizeDelta().x, height});
}

void UISettings::PlayShowAnimation() {
    // The height is worked out at each showing, since buttons may have been shown or hidden in the
    // meantime.
    RecalculatePanelSize();
    KillAnimations();
    MovePanel(-HIDDEN_OFFSET, 0.0f, Ease::Type::SineOut);
    if (Engine::Image* background = backgroundImage.Get()) {
        Engine::Color color = background->color();
        color.a = 0.0f;
        background->SetColor(color);
    }
    FadeBackground(defaultAlpha, true);
}

void UISettings::PlayHideAnimation() {
    KillAnimations();
    // Hiding starts from where the panel is now, so closing during the show animation causes no
    // jump. With a resting y of 50 and a current y of -150, the move starts at offset -200.
    const float offset = panelRectTransform ? panelRectTransform->anchoredPosition().y - panelPlace.y : 0.0f;
    MovePanel(offset, -HIDDEN_OFFSET, Ease::Type::SineIn);
    FadeBackground(0.0f, false);
}

void UISettings::MovePanel(float fromOffset, float toOffset, Ease::Type ease) {
    Engine::RectTransform* panel = panelRectTransform.Get();
    if (!panel) {
        return;
    }
    const Engine::Vector2 place = panelPlace;
    // Puts the panel at the start at once, without waiting for the tween's first step.
    panel->SetAnchoredPosition({place.x, place.y + fromOffset});
    Engine::Ref<Engine::RectTransform> target(panel);
    panelCase = Tween::DoFloat(fromOffset, toOffset, ANIMATION_DURATION, [target, place](float offset) {
                    if (Engine::RectTransform* moved = target.Get()) {
                        moved->SetAnchoredPosition({place.x, place.y + offset});
                    }
                }).SetEasing(ease);
}

// The page reports itself opened or closed when the background's fade ends.
void UISettings::FadeBackground(float alpha, bool opened) {
    Engine::Image* background = backgroundImage.Get();
    // Without a background the fade runs from alpha to alpha: nothing visible changes, but it
    // still takes its time and reports the page at the end.
    const float from = background ? background->color().a : alpha;
    Engine::Ref<Engine::Image> target(background);
    backgroundCase = Tween::DoFloat(from, alpha, ANIMATION_DURATION, [target](float value) {
        if (Engine::Image* image = target.Get()) {
            Engine::Color color = image->color();
            color.a = value;
            image->SetColor(color);
        }
    });
    Engine::Ref<UISettings> self(this);
    backgroundCase.OnComplete([self, opened] {
        if (UISettings* settings = self.Get()) {
            opened ? UIController::OnPageOpened(settings) : UIController::OnPageClosed(settings);
        }
    });
}

void UISettings::KillAnimations() {
    panelCase.KillActive();
    backgroundCase.KillActive();
}

void UISettings::OnCloseButtonClicked() {
    PlayButtonSound();
    UIController::HidePage(this);
}

// Closes the page like the close button, but without the click sound.
void UISettings::OnBackgroundClicked() {
    UIController::HidePage(this);
}

void UISettings::Unload() {
    // The animations are stopped before the base class unloads the page.
    KillAnimations();
    UIPage::Unload();
}

}  // namespace Lumaris
