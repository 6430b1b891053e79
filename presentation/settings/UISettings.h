#pragma once

#include <string>

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris {

// The settings page: a panel of settings elements that slides up over a dimmed background.
class UISettings : public UIPage {
public:
    // How far below its place the panel waits while hidden.
    static constexpr float HIDDEN_OFFSET = 2000.0f;
    static constexpr float ANIMATION_DURATION = 0.3f;

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::RectTransform> panelRectTransform;
    Engine::Ref<Engine::RectTransform> contentRectTransform;
    int dafaultFPS = 60;
    Engine::Ref<Engine::Slider> fpsSlider;
    Engine::Ref<Engine::Text> fpsText;
    Engine::Ref<Engine::Button> closeButton;

    // The page slides its panel, sizes it by its content and dims the background: it needs all three.
    std::string MissingReference() const override;
    void Init() override;
    void Start() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void Unload() override;

    Engine::RectTransform* ContentRectTransform() const { return contentRectTransform.Get(); }
    void OnCloseButtonClicked();
    // The frame rate from a slider value, rounded half to even; vertical sync goes off.
    void UpdateFPS(float sliderValue);
    // The panel is as high as the content's offset plus its shown elements.
    void RecalculatePanelSize();

    float DefaultAlpha() const { return defaultAlpha; }

private:
    void OnBackgroundClicked();
    void MovePanel(float fromOffset, float toOffset, Ease::Type ease);
    void FadeBackground(float alpha, bool opened);
    void KillAnimations();

    float defaultAlpha = 1.0f;
    Engine::Vector2 panelPlace{0.0f};
    TweenCaseHandle panelCase;
    TweenCaseHandle backgroundCase;
};

IRONPACT_REFLECT(UISettings, backgroundImage, panelRectTransform, contentRectTransform, dafaultFPS, fpsSlider,
                 fpsText, closeButton)

}  // namespace Lumaris
