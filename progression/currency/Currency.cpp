/*
 * Forwards a currency's amount to its save object; without one, writes are ignored and zero is
 * formatted.
 */
#include "progression/currency/Currency.h"

#include "progression/currency/CurrencyHelper.h"

namespace Lumaris {

void Currency::SetAmount(int value) {
    if (save) {
        save->SetAmount(value);
    }
}

std::string Currency::AmountFormatted() const {
    return CurrencyHelper::Format(Amount());
}

}  // namespace Lumaris
