#include "progression/currency/CurrencyTypes.h"

#include "core/init/InitModule.h"
#include "engine/assets/RecordTypes.h"
#include "progression/currency/CurrencyDatabase.h"
#include "progression/currency/CurrencyInitModule.h"

namespace Lumaris {

void RegisterCurrencyTypes() {
    Engine::RecordTypes::Register<CurrencyDatabase>("CurrencyDatabase");
    Engine::RecordTypes::Register<CurrencyInitModule, InitModule>("CurrencyInitModule");
}

}  // namespace Lumaris
