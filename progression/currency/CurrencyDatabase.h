#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "progression/currency/Currency.h"

namespace Lumaris {

// The currencies of the game (settings record).
class CurrencyDatabase {
public:
    std::vector<Currency>& Currencies() { return currencies; }

private:
    IRONPACT_REFLECT_FRIEND(CurrencyDatabase, currencies)
    std::vector<Currency> currencies;
};

}  // namespace Lumaris
