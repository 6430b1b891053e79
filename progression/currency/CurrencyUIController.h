#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "progression/currency/CurrencyType.h"
#include "progression/currency/CurrencyUI.h"

namespace Lumaris {

class Currency;

// A column of balance panels: fixed ones placed in the scene, and pooled ones for every other currency
// the player holds. A panel whose balance falls to 0 hides after a few seconds, unless its currency is
// always displayed.
class CurrencyUIController : public Engine::Behaviour {
public:
    static constexpr float DISALBE_PANEL_IN_SECONDS = 5.0f;

    struct StaticCurrencyUI {
        CurrencyType currencyType = CurrencyType::Coins;
        Engine::Ref<CurrencyUI> currencyPanel;
    };

    std::vector<StaticCurrencyUI> staticPanels;
    Engine::RecordRef<Engine::ObjectTemplate> panelObject;
    Engine::Ref<Engine::Transform> parentTrasnform;

    void Init(std::vector<Currency>& currencies);
    CurrencyUI* ActivateCurrency(CurrencyType type);
    void ActivateAllExistingCurrencies();
    void DisableCurrency(CurrencyType type);
    CurrencyUI* GetCurrencyUI(CurrencyType type);
    void OnDestroy() override;

    Engine::Transform* PanelsParent() const { return parentTrasnform.Get(); }
    bool HasPanel(CurrencyType type) const { return activePanelsUI.contains(type); }

private:
    CurrencyUI* TakePanel(Currency& currency);
    void Redraw(Currency& currency, int difference);

    std::unique_ptr<Pool> panelPool;
    std::map<CurrencyType, Engine::Ref<CurrencyUI>> activePanelsUI;
    std::vector<CurrencyType> currenciesToHide;
    bool subscribed = false;
};

IRONPACT_REFLECT(CurrencyUIController::StaticCurrencyUI, currencyType, currencyPanel)
IRONPACT_REFLECT(CurrencyUIController, staticPanels, panelObject, parentTrasnform)

}  // namespace Lumaris
