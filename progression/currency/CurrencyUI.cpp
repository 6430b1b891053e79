/*
 * Drives one balance panel from its setup to its removal from view. Init binds a currency and
 * leaves the panel transparent, Show fades it in, and Hide fades it out, folds its height and
 * deactivates the object. A delayed hide runs on its own tween handle, apart from the fade. Tween
 * callbacks reach the panel through a reference they check first, since it may be gone by then.
 */
#include "progression/currency/CurrencyUI.h"

#include "core/tween/Tween.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "progression/currency/Currency.h"
#include "progression/currency/CurrencyHelper.h"
#include "progression/screens/UIHelper.h"

namespace Lumaris {

void CurrencyUI::Init(Currency& shown) {
    currency = &shown;
    rectTransform = GetComponent<Engine::RectTransform>();
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    layoutElement = GetComponent<Engine::LayoutElement>();
    SetAlpha(0.0f);
    if (Engine::LayoutElement* layout = layoutElement.Get()) {
        // Restores the height that an earlier Hide may have folded to 0 on a reused panel.
        layout->SetPreferredHeight(Ironpact::UIHelper::PANEL_HEIGHT);
    }
    if (Engine::Image* own = icon.Get()) {
        own->SetSprite(Engine::SpriteAtlas::Find(shown.Icon()));
    }
    Redraw();
}

void CurrencyUI::Redraw() {
    if (currency) {
        SetAmount(currency->Amount());
    }
}

// The panel widens with the number of characters shown.
void CurrencyUI::SetAmount(int amount) {
    const std::string shown = CurrencyHelper::Format(amount);
    if (Engine::Text* own = text.Get()) {
        own->SetText(shown);
    }
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        // Passes the characters beyond the first: "1.5K" gives 3 and a single digit gives 0.
        rect->SetSizeDelta(Ironpact::UIHelper::GetPanelSize(static_cast<int>(shown.size()) - 1));
    }
}

void CurrencyUI::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void CurrencyUI::Show() {
    gameObject()->SetActive(true);
    fadeCase.KillActive();
    const Engine::CanvasGroup* group = canvasGroup.Get();
    Engine::Ref<CurrencyUI> self = this;
    // Starts at the current alpha, so a panel caught at 0.4 while fading out brightens from 0.4
    // without a jump.
    fadeCase = Tween::DoFloat(group ? group->alpha() : 0.0f, 1.0f, FADE_DURATION, [self](float alpha) {
        if (CurrencyUI* live = self.Get()) {
            live->SetAlpha(alpha);
        }
    });
}

void CurrencyUI::ShowImmediately() {
    fadeCase.KillActive();
    gameObject()->SetActive(true);
    SetAlpha(1.0f);
}

// Runs in two stages of 0.3 seconds each, fade then fold, and the object stays active until both
// are over.
void CurrencyUI::Hide() {
    fadeCase.KillActive();
    const Engine::CanvasGroup* group = canvasGroup.Get();
    Engine::Ref<CurrencyUI> self = this;
    fadeCase = Tween::DoFloat(group ? group->alpha() : 1.0f, 0.0f, FADE_DURATION, [self](float alpha) {
                   if (CurrencyUI* live = self.Get()) {
                       live->SetAlpha(alpha);
                   }
               }).OnComplete([self] {
        CurrencyUI* live = self.Get();
        if (!live) {
            return;
        }
        const Engine::LayoutElement* layout = live->layoutElement.Get();
        // Stored in the same handle as the fade, so a Show during the fold stops it before it can
        // deactivate the panel.
        live->fadeCase = Tween::DoFloat(layout ? layout->preferredHeight() : 0.0f, 0.0f, FOLD_DURATION,
                                        [self](float height) {
                                            CurrencyUI* panel = self.Get();
                                            if (panel && panel->layoutElement) {
                                                panel->layoutElement->SetPreferredHeight(height);
                                            }
                                        })
                             .SetEasing(Ease::Type::QuadOut)
                             .OnComplete([self] {
                                 if (CurrencyUI* panel = self.Get()) {
                                     panel->gameObject()->SetActive(false);
                                 }
                             });
    });
}

// A second call replaces the pending delay and drops its callback uncalled.
void CurrencyUI::DisableAfter(float seconds, std::function<void()> onDisable) {
    disableCase.KillActive();
    disableDelay = seconds;
    disableCallback = std::move(onDisable);
    Engine::Ref<CurrencyUI> self = this;
    disableCase = Tween::DelayedCall(seconds, [self] {
        if (CurrencyUI* live = self.Get()) {
            live->Hide();
            if (live->disableCallback) {
                // Moved out before the call, so the callback may itself set or clear
                // disableCallback. It runs as the hide begins, not when the panel has folded.
                std::function<void()> callback = std::move(live->disableCallback);
                live->disableCallback = nullptr;
                callback();
            }
        }
    });
}

void CurrencyUI::ResetDisable() {
    if (disableCase.ExistsAndActive()) {
        // Restarts the full delay with the same callback: 3 seconds into a 5 second wait, the
        // panel gets 5 more. Without a pending hide nothing happens.
        DisableAfter(disableDelay, std::move(disableCallback));
    }
}

void CurrencyUI::KillDisable() {
    // Cancels only the wait; a fade already started by Hide goes on.
    disableCase.KillActive();
    disableCallback = nullptr;
}

void CurrencyUI::Clear() {
    // Stops the fade or fold where it stands and leaves a delayed hide pending.
    fadeCase.KillActive();
}

bool CurrencyUI::IsVisible() const {
    return gameObject()->activeSelf();
}

void CurrencyUI::OnDestroy() {
    fadeCase.KillActive();
    disableCase.KillActive();
}

}  // namespace Lumaris
