/*
 * Declares a balance panel whose public calls share two tween handles. One handle carries the fade
 * in, the fade out and the fold, so starting one of them ends another; the other carries the
 * delayed hide. Init comes first, as it finds the components and sets the currency.
 */
#pragma once

#include <functional>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Lumaris {

class Currency;

// One pooled balance panel of the currency panels' controller: it fades in, and fades and folds away.
class CurrencyUI : public Engine::Behaviour {
public:
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float FOLD_DURATION = 0.3f;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> icon;

    void Init(Currency& shown);
    void Redraw();
    void SetAmount(int amount);
    void Show();
    void ShowImmediately();
    void Hide();
    // Hides the panel after `seconds`, then calls onDisable.
    void DisableAfter(float seconds, std::function<void()> onDisable);
    void ResetDisable();
    void KillDisable();
    void Clear();
    bool IsVisible() const;
    // True only during the wait, not while the panel is fading out.
    bool IsDisablePending() const { return disableCase.ExistsAndActive(); }
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::LayoutElement> layoutElement;
    TweenCaseHandle fadeCase;
    TweenCaseHandle disableCase;
    float disableDelay = 0.0f;
    // Held here rather than in the tween, so that ResetDisable can pass it on to a new delay.
    std::function<void()> disableCallback;
    // Not owned; the currency must outlive its use here. Redraw does nothing while it is null.
    Currency* currency = nullptr;
};

IRONPACT_REFLECT(CurrencyUI, text, icon)

}  // namespace Lumaris
