/*
 * Keeps a map from currency type to the panel showing it and updates it from the controller's
 * global change callback. Init registers the scene's fixed panels and then takes pooled ones for
 * other currencies worth showing. Later changes redraw a panel, create one on demand or start its
 * delayed hide. DisableCurrency removes a panel and blocks its type from getting a new one.
 */
#include "progression/currency/CurrencyUIController.h"

#include <algorithm>

#include "core/pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "progression/currency/Currency.h"
#include "progression/currency/CurrencyController.h"

namespace Lumaris {

void CurrencyUIController::Init(std::vector<Currency>& currencies) {
    if (const Engine::ObjectTemplate* panel = panelObject.Get()) {
        panelPool = std::make_unique<Pool>(panel, panel->name(), PanelsParent());
    }
    // Fixed panels enter the map first, so that the loop below finds them and takes no pooled
    // panel for the same currency.
    for (const StaticCurrencyUI& fixed : staticPanels) {
        if (CurrencyUI* panel = fixed.currencyPanel.Get()) {
            panel->Init(CurrencyController::GetCurrency(fixed.currencyType));
            panel->Show();
            activePanelsUI[fixed.currencyType] = panel;
        }
    }
    for (Currency& currency : currencies) {
        if (!HasPanel(currency.Type()) && (currency.Data().DisplayAlways() || currency.Amount() >= 1)) {
            TakePanel(currency);
        }
    }
    CurrencyController::SubscribeGlobalCallback(this, &CurrencyUIController::Redraw);
    subscribed = true;
}

CurrencyUI* CurrencyUIController::TakePanel(Currency& currency) {
    // Without a panel template there is no pool, and the result is null; callers must allow for
    // that.
    Engine::GameObject* object = panelPool ? panelPool->GetPooledObject() : nullptr;
    auto* panel = object ? object->GetComponent<CurrencyUI>() : nullptr;
    if (!panel) {
        return nullptr;
    }
    Engine::Transform* transform = object->transform();
    transform->SetParent(PanelsParent(), false);
    transform->SetLocalPosition(Engine::Vector3(0.0f));
    transform->SetLocalScale(Engine::Vector3(1.0f));
    // Puts a newly taken panel at the end of the column, even if its object was used higher up
    // before.
    transform->SetAsLastSibling();
    object->SetActive(true);
    panel->Init(currency);
    panel->Show();
    activePanelsUI[currency.Type()] = panel;
    return panel;
}

void CurrencyUIController::Redraw(Currency& currency, int) {
    const auto found = activePanelsUI.find(currency.Type());
    // An entry can outlive its panel, so an empty reference counts as no panel.
    CurrencyUI* panel = found == activePanelsUI.end() ? nullptr : found->second.Get();
    if (!panel) {
        ActivateCurrency(currency.Type());
        return;
    }
    panel->Redraw();
    if (currency.Amount() != 0) {
        // A balance that reaches 0 and rises again after 3 of the 5 seconds keeps its panel.
        panel->KillDisable();
        return;
    }
    if (!currency.Data().DisplayAlways()) {
        // The callback keeps the type by value and a checked reference to the controller, as
        // either the currency or the controller could be gone after the delay.
        const CurrencyType type = currency.Type();
        Engine::Ref<CurrencyUIController> self = this;
        panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, [self, type] {
            if (CurrencyUIController* live = self.Get()) {
                // Erased as the hide starts, so a gain during the fade looks for a new panel.
                live->activePanelsUI.erase(type);
            }
        });
    }
}

CurrencyUI* CurrencyUIController::ActivateCurrency(CurrencyType type) {
    Currency& currency = CurrencyController::GetCurrency(type);
    if (const auto found = activePanelsUI.find(type); found != activePanelsUI.end() && found->second) {
        CurrencyUI* panel = found->second.Get();
        if (!currency.Data().DisplayAlways()) {
            panel->KillDisable();
            panel->ShowImmediately();
        }
        panel->Redraw();
        return panel;
    }
    // Blocks new panels only; a live panel was already returned above. Types are added to this
    // list but not taken off it.
    if (std::find(currenciesToHide.begin(), currenciesToHide.end(), type) != currenciesToHide.end()) {
        return nullptr;
    }
    return TakePanel(currency);
}

void CurrencyUIController::ActivateAllExistingCurrencies() {
    for (Currency& currency : CurrencyController::Currencies()) {
        if (currency.Amount() > 0) {
            ActivateCurrency(currency.Type());
        }
    }
}

void CurrencyUIController::DisableCurrency(CurrencyType type) {
    if (std::find(currenciesToHide.begin(), currenciesToHide.end(), type) == currenciesToHide.end()) {
        currenciesToHide.push_back(type);
    }
    const auto found = activePanelsUI.find(type);
    // An always displayed currency keeps its current panel, though its type is now on the list.
    if (found == activePanelsUI.end() || CurrencyController::GetCurrency(type).Data().DisplayAlways()) {
        return;
    }
    if (CurrencyUI* panel = found->second.Get()) {
        panel->Hide();
    }
    activePanelsUI.erase(found);
}

CurrencyUI* CurrencyUIController::GetCurrencyUI(CurrencyType type) {
    if (const auto found = activePanelsUI.find(type); found != activePanelsUI.end() && found->second) {
        return found->second.Get();
    }
    // Can show a panel as a side effect, and still returns null for a blocked type or when no
    // panel can be taken.
    return ActivateCurrency(type);
}

void CurrencyUIController::OnDestroy() {
    // The currencies may have shut down before this scene object.
    if (subscribed && CurrencyController::IsInitialized()) {
        CurrencyController::UnsubscribeGlobalCallback(this, &CurrencyUIController::Redraw);
    }
    subscribed = false;
    // References are dropped before the pool that supplied the panels is destroyed.
    activePanelsUI.clear();
    if (panelPool) {
        PoolManager::DestroyPool(panelPool.get());
        panelPool.reset();
    }
}

}  // namespace Lumaris
