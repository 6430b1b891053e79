#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "progression/currency/CurrencyType.h"

namespace Lumaris {

class Currency;

// A price in one currency.
class CurrencyPrice {
public:
    static constexpr const char* TEXT_FORMAT = "<sprite name={0}>{1}";

    CurrencyPrice() = default;
    CurrencyPrice(CurrencyType type, int amount) : currencyType(type), price(amount) {}

    CurrencyType GetCurrencyType() const { return currencyType; }
    int Price() const { return price; }

    Currency& GetCurrency() const;
    std::string FormattedPrice() const;
    bool EnoughMoneyOnBalance() const;
    void SubstractFromBalance() const;
    // The currency's sprite tag followed by the plain price: "<sprite name=Coins>150".
    std::string GetTextWithIcon() const;

private:
    IRONPACT_REFLECT_FRIEND(CurrencyPrice, currencyType, price)
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
};

}  // namespace Lumaris
