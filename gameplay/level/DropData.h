#pragma once

#include "engine/reflect/Reflect.h"
#include "gameplay/level/DropableItemType.h"

namespace Lumaris::Ironpact {

// One reward entry of a level. The currency and the weapon are kept as their stored numbers
// (`CurrencyType` and `WeaponType` values): the progression and weapon modules give them names.
class DropData {
public:
    static constexpr int COINS = 0;  // the `CurrencyType` value of coins

    DropableItemType dropType = DropableItemType::None;
    int currencyType = COINS;
    int cardType = 0;
    int amount = 0;

    bool IsCoins() const { return dropType == DropableItemType::Currency && currencyType == COINS; }
    DropData Clone() const { return *this; }
};
IRONPACT_REFLECT(DropData, dropType, currencyType, cardType, amount)

}  // namespace Lumaris::Ironpact
