#pragma once

#include <memory>
#include <string>

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Event.h"
#include "progression/currency/CurrencyData.h"
#include "progression/currency/CurrencyType.h"
#include "progression/currency/FloatingCloudCase.h"

namespace Lumaris {

class Currency;
// A currency changed by the given difference.
using CurrencyCallback = Engine::Event<Currency&, int>;

// One currency of the database: its editor values and, at run time, the save object with its amount.
class Currency {
public:
    // The saved amount, {"amount":150}; -1 until the currency was first given its default.
    class Save : public ISaveObject {
    public:
        int Amount() const { return amount; }
        void SetAmount(int value) { amount = value; }
        void Flush() override {}

    private:
        IRONPACT_REFLECT_FRIEND(Save, amount)
        int amount = -1;
    };

    CurrencyType Type() const { return currencyType; }
    int DefaultAmount() const { return defaultAmount; }
    // The name of the icon sprite ("Coins").
    const std::string& Icon() const { return icon; }
    CurrencyData& Data() { return data; }
    const CurrencyData& Data() const { return data; }
    const FloatingCloudCase& FloatingCloud() const { return floatingCloud; }
    const std::shared_ptr<Save>& GetSave() const { return save; }

    // The number alone: no event, no save mark.
    int Amount() const { return save ? save->Amount() : 0; }
    void SetAmount(int value);
    std::string AmountFormatted() const;

    CurrencyCallback OnCurrencyChanged;

    void Init() { data.Init(*this); }
    void SetSave(std::shared_ptr<Save> currencySave) { save = std::move(currencySave); }
    void InvokeChangeEvent(int difference) { OnCurrencyChanged.Invoke(*this, difference); }

private:
    IRONPACT_REFLECT_FRIEND(Currency, currencyType, defaultAmount, icon, data, floatingCloud)
    CurrencyType currencyType = CurrencyType::Coins;
    int defaultAmount = 0;
    std::string icon;
    CurrencyData data;
    FloatingCloudCase floatingCloud;
    std::shared_ptr<Save> save;
};

}  // namespace Lumaris
