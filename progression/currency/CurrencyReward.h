#pragma once

#include <string>
#include <vector>

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/currency/CurrencyType.h"
#include "services/rewards/Reward.h"

namespace Lumaris {

// Adds currency: at once, or when the first coin of a flying cloud reaches its target. A paid or
// watched reward always arrives: without a registered cloud kind the amounts are added at once.
class CurrencyReward : public Reward {
public:
    static constexpr const char* DEFAULT_FORMAT = "x{0}";

    struct CurrencyData {
        CurrencyType currencyType = CurrencyType::Coins;
        int amount = 0;
        Engine::Ref<Engine::Image> currencyImage;
        Engine::Ref<Engine::Text> amountText;
        std::string textFormating = DEFAULT_FORMAT;
        bool formatTheNumber = false;

        // "x" and the amount by default; the amount alone when the format is empty.
        std::string AmountText() const;
    };

    std::vector<CurrencyData> currencies;
    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Coins;
    int cloudElementsAmount = 10;
    Engine::Ref<Engine::RectTransform> currencyCloudSpawnPoint;
    Engine::Ref<Engine::RectTransform> currencyCloudTargetPoint;

    void Init() override;
    void ApplyReward() override;

private:
    void AddAll() const;
};

IRONPACT_REFLECT(CurrencyReward::CurrencyData, currencyType, amount, currencyImage, amountText, textFormating,
                 formatTheNumber)
IRONPACT_REFLECT(CurrencyReward, currencies, spawnCurrencyCloud, currencyCloudType, cloudElementsAmount,
                 currencyCloudSpawnPoint, currencyCloudTargetPoint)

}  // namespace Lumaris
