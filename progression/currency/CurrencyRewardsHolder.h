#pragma once

#include <memory>
#include <string>

#include "core/save/SimpleBoolSave.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "progression/currency/CurrencyPrice.h"
#include "progression/currency/UICurrencyButton.h"
#include "services/rewards/RewardsHolder.h"

namespace Lumaris {

// An offer sold for currency through its button; once bought, an offer marked to disable stays hidden,
// also after a restart ("CurrencyProduct_" + its id in the save).
class CurrencyRewardsHolder : public RewardsHolder {
public:
    static constexpr const char* SAVE_PREFIX = "CurrencyProduct_";

    std::string rewardID;
    Engine::Ref<UICurrencyButton> currencyButton;
    CurrencyPrice price;
    bool disableAfterPurchase = false;

    void Awake() override;

private:
    void OnPurchased();

    std::shared_ptr<SimpleBoolSave> save;
};

IRONPACT_REFLECT(CurrencyRewardsHolder, rewardID, currencyButton, price, disableAfterPurchase)

}  // namespace Lumaris
