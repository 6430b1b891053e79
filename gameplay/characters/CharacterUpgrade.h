#pragma once

#include "engine/reflect/Reflect.h"
#include "gameplay/characters/CharacterStats.h"
#include "progression/currency/CurrencyType.h"

namespace Lumaris::Ironpact {

// One upgrade of a character, bought in order; upgrade 0 holds the stats of a character never upgraded.
class CharacterUpgrade {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
    CharacterStats stats;
    bool changeStage = false;
    int stageIndex = 0;  // the stage shown from this upgrade on, when `changeStage` is set

    CurrencyType GetCurrencyType() const { return currencyType; }
    int Price() const { return price; }
    const CharacterStats& Stats() const { return stats; }
    bool ChangeStage() const { return changeStage; }
    int StageIndex() const { return stageIndex; }
};
IRONPACT_REFLECT(CharacterUpgrade, currencyType, price, stats, changeStage, stageIndex)

}  // namespace Lumaris::Ironpact
