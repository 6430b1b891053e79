/*
 * Makes the currency classes known to the engine by name: the database and the start-up module as
 * records, the reward, offer, button and simple panel as components.
 */
#include "progression/currency/CurrencyTypes.h"

#include "core/init/InitModule.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "progression/currency/CurrencyDatabase.h"
#include "progression/currency/CurrencyInitModule.h"
#include "progression/currency/CurrencyReward.h"
#include "progression/currency/CurrencyRewardsHolder.h"
#include "progression/currency/CurrencyUIPanelSimple.h"
#include "progression/currency/UICurrencyButton.h"

namespace Lumaris {

// Each string spells its class name by hand, so renaming a class does not change the key it is
// registered under.
void RegisterCurrencyTypes() {
    Engine::RecordTypes::Register<CurrencyDatabase>("CurrencyDatabase");
    Engine::RecordTypes::Register<CurrencyInitModule, InitModule>("CurrencyInitModule");
    Engine::ComponentRegistry::RegisterIfAbsent<CurrencyReward>("CurrencyReward");
    Engine::ComponentRegistry::RegisterIfAbsent<CurrencyRewardsHolder>("CurrencyRewardsHolder");
    Engine::ComponentRegistry::RegisterIfAbsent<UICurrencyButton>("UICurrencyButton");
    Engine::ComponentRegistry::RegisterIfAbsent<CurrencyUIPanelSimple>("CurrencyUIPanelSimple");
}

}  // namespace Lumaris
