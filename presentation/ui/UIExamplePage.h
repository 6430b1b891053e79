#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris {

// A sample page: its background fades in to its own colour when shown and out when hidden (0.3 s
// each), and its close button hides it.
class UIExamplePage : public UIPage {
public:
    static constexpr float FADE_DURATION = 0.3f;

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Button> closeButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    TweenCaseHandle fadeCase;
    float backgroundAlpha = 1.0f;
};

IRONPACT_REFLECT(UIExamplePage, backgroundImage, closeButton)

}  // namespace Lumaris
