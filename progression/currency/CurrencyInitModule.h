#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "progression/currency/CurrencyDatabase.h"

namespace Lumaris {

// Start-up module of the currencies; it must stand after the save module.
class CurrencyInitModule : public InitModule {
public:
    Engine::RecordRef<CurrencyDatabase> currenciesDatabase;

    CurrencyDatabase* Database() const { return currenciesDatabase.Get(); }
    std::string ModuleName() const override { return "Currencies"; }
    void CreateComponent() override;
};

IRONPACT_REFLECT(CurrencyInitModule, currenciesDatabase)

}  // namespace Lumaris
