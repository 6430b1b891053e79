#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "progression/currency/CurrencyType.h"

namespace Lumaris {

// One stage (level) of an upgrade: what buying it costs and the picture of it.
class BaseUpgradeStage {
public:
    virtual ~BaseUpgradeStage() = default;

    int price = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    std::shared_ptr<Engine::Sprite> previewSprite;

    int Price() const { return price; }
    CurrencyType GetCurrencyType() const { return currencyType; }
    const std::shared_ptr<Engine::Sprite>& PreviewSprite() const { return previewSprite; }
};
IRONPACT_REFLECT(BaseUpgradeStage, price, currencyType, previewSprite)

}  // namespace Lumaris
