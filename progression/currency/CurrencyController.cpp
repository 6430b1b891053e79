/*
 * Holds the static state through which currency amounts are read and changed. Init links each type
 * to its place in the database's list and attaches the save objects; until it finishes,
 * GetCurrency throws. Add and Substract go through ChangeBy, which limits the result, and end like
 * Set in Change, which stores, marks the save and notifies.
 */
#include "progression/currency/CurrencyController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"
#include "presentation/floating/FloatingCloud.h"
#include "progression/currency/CurrencyClouds.h"
#include "progression/currency/CurrencyDatabase.h"

namespace Lumaris {

// Points into the database given to Init, which must therefore outlive its use here. The links
// below are indices into this list, so its order must not change either.
std::vector<Currency>* CurrencyController::currencies = nullptr;
std::map<CurrencyType, std::size_t> CurrencyController::currenciesLink;
bool CurrencyController::isInitialized = false;
std::map<int, std::vector<int>> CurrencyController::globalTokens;
int CurrencyController::nextGlobalToken = 0;

void CurrencyController::Init(CurrencyDatabase& database) {
    if (isInitialized) {
        return;
    }
    currencies = &database.Currencies();
    for (Currency& currency : *currencies) {
        currency.Init();
    }
    for (std::size_t index = 0; index < currencies->size(); ++index) {
        Currency& currency = (*currencies)[index];
        if (currenciesLink.contains(currency.Type())) {
            Engine::Debug::LogError(
                Engine::Format("[Currency Syste]: Currency with type {0} added to database twice!",
                               CurrencyTypeName(currency.Type())));
        } else {
            // For a type listed twice, the first entry stays linked and lookups keep returning it.
            currenciesLink.emplace(currency.Type(), index);
        }
        auto save = SaveController::GetSaveObject<Currency::Save>(
            "currency:" + std::to_string(static_cast<int>(currency.Type())));
        // A fresh save object starts at -1, which stands for "never set". A stored 0 is a real
        // balance and is kept, so a player who spent everything does not get the default again.
        if (save && save->Amount() == -1) {
            save->SetAmount(currency.DefaultAmount());
        }
        currency.SetSave(std::move(save));
    }
    FloatingCloud::SetCurrencyClouds(&CurrencyClouds::Settings);
    isInitialized = true;
}

std::vector<Currency>& CurrencyController::Currencies() {
    // An empty list in place of null lets loops over the currencies run zero times before Init.
    static std::vector<Currency> none;
    return currencies ? *currencies : none;
}

Currency& CurrencyController::GetCurrency(CurrencyType type) {
    const auto found = currenciesLink.find(type);
    if (!isInitialized || found == currenciesLink.end()) {
        throw std::logic_error("[Currency Syste]: no currency of type " + CurrencyTypeName(type) +
                               " (the controller is not started or the database lacks it)");
    }
    return (*currencies)[found->second];
}

int CurrencyController::Get(CurrencyType type) {
    return GetCurrency(type).Amount();
}

bool CurrencyController::HasAmount(CurrencyType type, int amount) {
    return Get(type) >= amount;
}

void CurrencyController::Set(CurrencyType type, int amount) {
    // Listeners get a difference of 0 from Set, whatever the old balance was, and have to read the
    // new amount from the currency.
    Change(type, amount, 0);
}

void CurrencyController::Add(CurrencyType type, int amount) {
    ChangeBy(type, amount);
}

void CurrencyController::Substract(CurrencyType type, int amount) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in 32
    // bits.
    ChangeBy(type, -static_cast<std::int64_t>(amount));
}

// The sum is taken in 64 bits and held at the int limits, so a huge reward or price never wraps round.
void CurrencyController::ChangeBy(CurrencyType type, std::int64_t difference) {
    const std::int64_t current = Get(type);
    const std::int64_t wanted = current + difference;
    const std::int64_t amount =
        std::clamp<std::int64_t>(wanted, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (amount != wanted) {
        Engine::Debug::LogWarning(
            Engine::Format("[Currency System]: {0} {1} changed by {2} is out of range: held at {3}",
                           CurrencyTypeName(type), current, difference, amount));
    }
    // Listeners are told what was really applied: 2147483600 plus 100 is held at 2147483647, a
    // change of 47. The clamp matters when the lowest int is subtracted from a balance of -1: the
    // change of 2147483648 is one too many for an int.
    const std::int64_t change = std::clamp<std::int64_t>(amount - current, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max());
    Change(type, static_cast<int>(amount), static_cast<int>(change));
}

void CurrencyController::Change(CurrencyType type, int amount, int difference) {
    Currency& currency = GetCurrency(type);
    currency.SetAmount(amount);
    SaveController::MarkAsSaveIsRequired();
    // Raised last, so a listener that reads the balance sees the new amount.
    currency.InvokeChangeEvent(difference);
}

int CurrencyController::SubscribeGlobalCallback(std::function<void(Currency&, int)> callback) {
    const int token = ++nextGlobalToken;
    std::vector<int>& tokens = globalTokens[token];
    for (Currency& currency : Currencies()) {
        // Tokens are stored in the order of the currency list, and UnsubscribeGlobalCallback pairs
        // them with the currencies by position.
        tokens.push_back(currency.OnCurrencyChanged.Add(callback));
    }
    return token;
}

void CurrencyController::UnsubscribeGlobalCallback(int token) {
    const auto found = globalTokens.find(token);
    // An unknown token, or one already removed, is ignored.
    if (found == globalTokens.end()) {
        return;
    }
    std::vector<Currency>& all = Currencies();
    for (std::size_t i = 0; i < found->second.size() && i < all.size(); ++i) {
        all[i].OnCurrencyChanged.Remove(found->second[i]);
    }
    globalTokens.erase(found);
}

// Afterwards Init can run again with another database. nextGlobalToken is not reset, so a token
// from before the unload cannot match a later subscription.
void CurrencyController::UnloadStatic() {
    currencies = nullptr;
    currenciesLink.clear();
    globalTokens.clear();
    FloatingCloud::SetCurrencyClouds(nullptr);
    isInitialized = false;
}

}  // namespace Lumaris
