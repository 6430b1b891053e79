#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/IOverlayIndicator.h"

namespace Lumaris::Ironpact {

// The general power shown at the top of the overlay while an upgrade page is open. After an upgrade it
// pulses with an arrow, and the number changes half-way through the pulse.
class UIGeneralPowerIndicator : public Engine::Behaviour, public IOverlayIndicator {
public:
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float HIGHLIGHT_TEXT_DELAY = 0.5f;
    static constexpr float PULSE_SCALE = 1.3f;
    static constexpr float PULSE_GROW_TIME = 0.6f;
    static constexpr float PULSE_SHRINK_TIME = 0.4f;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> arrowImage;

    void Init() override;
    void OnDestroy() override;

    static void UpdateText(bool highlight);
    static void Show();
    static void ShowImmediately();
    static void Hide();
    static void Clear();

    static UIGeneralPowerIndicator* Instance() { return instance.Get(); }

private:
    void SetPowerText();
    void SetArrowVisible(bool visible);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    TweenCaseHandle fadeTweenCase;
    TweenCaseHandle textCall;
    TweenCaseHandle pulseCase;

    static inline Engine::Ref<UIGeneralPowerIndicator> instance;
};
IRONPACT_REFLECT(UIGeneralPowerIndicator, text, arrowImage)

}  // namespace Lumaris::Ironpact
