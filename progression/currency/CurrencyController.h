#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "progression/currency/Currency.h"
#include "progression/currency/CurrencyType.h"

namespace Lumaris {

class CurrencyDatabase;

// The owner of the game's currencies. Every change moves the amount, then marks the save required, then
// raises the currency's change event. A type must be in the database: asking for another one, or
// before Init, is a configuration error (std::logic_error).
class CurrencyController {
public:
    static void Init(CurrencyDatabase& database);
    static bool IsInitialized() { return isInitialized; }

    static std::vector<Currency>& Currencies();
    static int Get(CurrencyType type);
    static Currency& GetCurrency(CurrencyType type);
    static bool HasAmount(CurrencyType type, int amount);

    static void Set(CurrencyType type, int amount);
    static void Add(CurrencyType type, int amount);
    // No floor: callers check the balance first.
    static void Substract(CurrencyType type, int amount);

    // Subscribes to the change event of every currency; the token removes it again.
    static int SubscribeGlobalCallback(std::function<void(Currency&, int)> callback);
    static void UnsubscribeGlobalCallback(int token);
    template <typename T>
    static void SubscribeGlobalCallback(T* target, void (T::*method)(Currency&, int)) {
        for (Currency& currency : Currencies()) {
            currency.OnCurrencyChanged.Add(target, method);
        }
    }
    template <typename T>
    static void UnsubscribeGlobalCallback(T* target, void (T::*method)(Currency&, int)) {
        for (Currency& currency : Currencies()) {
            currency.OnCurrencyChanged.Remove(target, method);
        }
    }

    static void UnloadStatic();

private:
    static void Change(CurrencyType type, int amount, int difference);
    static void ChangeBy(CurrencyType type, std::int64_t difference);

    static std::vector<Currency>* currencies;
    static std::map<CurrencyType, std::size_t> currenciesLink;
    static bool isInitialized;
    // Per global subscription, its token in each currency's event.
    static std::map<int, std::vector<int>> globalTokens;
    static int nextGlobalToken;
};

}  // namespace Lumaris
