/*
 * Forwards a price's currency type and amount to the shared controller and the formatter, keeping
 * no balance of its own.
 */
#include "progression/currency/CurrencyPrice.h"

#include "engine/util/Format.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyHelper.h"

namespace Lumaris {

Currency& CurrencyPrice::GetCurrency() const {
    return CurrencyController::GetCurrency(currencyType);
}

std::string CurrencyPrice::FormattedPrice() const {
    return CurrencyHelper::Format(price);
}

bool CurrencyPrice::EnoughMoneyOnBalance() const {
    return CurrencyController::HasAmount(currencyType, price);
}

// Makes no balance check here; EnoughMoneyOnBalance is the separate test.
void CurrencyPrice::SubstractFromBalance() const {
    CurrencyController::Substract(currencyType, price);
}

std::string CurrencyPrice::GetTextWithIcon() const {
    // Takes the raw number: 1500 reads "1500" here but "1.5K" in FormattedPrice.
    return Engine::Format(TEXT_FORMAT, CurrencyTypeName(currencyType), price);
}

}  // namespace Lumaris
