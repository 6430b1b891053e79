/*
 * Shows one currency's balance and follows it through that currency's own change event. Awake
 * starts it with the configured type, and Init looks up the currency, draws it and subscribes.
 * Destruction unsubscribes, so the event keeps no handler to a dead panel.
 */
#include "progression/currency/CurrencyUIPanelSimple.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "progression/currency/Currency.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyHelper.h"

namespace Lumaris {

void CurrencyUIPanelSimple::Awake() {
    rectTransformRef = gameObject()->GetComponent<Engine::RectTransform>();
    Init(currencyType);
}

void CurrencyUIPanelSimple::OnDestroy() {
    Disable();
}

void CurrencyUIPanelSimple::Init() {
    // Leaves isInitialized false when the currencies are not ready, so a later call can still
    // succeed.
    if (isInitialized || !CurrencyController::IsInitialized()) {
        return;
    }
    currency = &CurrencyController::GetCurrency(currencyType);
    if (Engine::Image* own = icon.Get()) {
        own->SetSprite(Engine::SpriteAtlas::Find(currency->Icon()));
    }
    Redraw();
    Activate();
    isInitialized = true;
}

void CurrencyUIPanelSimple::Init(CurrencyType type) {
    if (isInitialized) {
        // Must come before the type changes: Disable finds the currency by currencyType, and the
        // handler would otherwise stay on the old one.
        Disable();
        isInitialized = false;
    }
    currencyType = type;
    Init();
}

void CurrencyUIPanelSimple::Redraw() {
    if (currency) {
        SetAmount(currency->Amount(), useFormattedAmount);
    }
}

void CurrencyUIPanelSimple::SetAmount(int amount, bool format) {
    if (Engine::Text* own = text.Get()) {
        own->SetText(format ? CurrencyHelper::Format(amount) : std::to_string(amount));
    }
}

void CurrencyUIPanelSimple::Activate() {
    if (updateOnChange && currency) {
        // Removing first keeps a single subscription when Activate is called repeatedly.
        currency->OnCurrencyChanged.Remove(this, &CurrencyUIPanelSimple::OnCurrencyChanged);
        currency->OnCurrencyChanged.Add(this, &CurrencyUIPanelSimple::OnCurrencyChanged);
    }
}

// The currencies may be gone already when the panel goes with its scene.
void CurrencyUIPanelSimple::Disable() {
    if (updateOnChange && currency && CurrencyController::IsInitialized()) {
        CurrencyController::GetCurrency(currencyType)
            .OnCurrencyChanged.Remove(this, &CurrencyUIPanelSimple::OnCurrencyChanged);
    }
}

void CurrencyUIPanelSimple::OnCurrencyChanged(Currency&, int) {
    // The arguments are ignored; Redraw reads the current amount from the stored currency.
    Redraw();
}

}  // namespace Lumaris
