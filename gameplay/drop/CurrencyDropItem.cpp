/*
 * Takes a currency drop from the pool of the first currency whose type number equals the entry's
 * `currencyType`; if that currency has no pool, the search ends with null.
 */
#include "gameplay/drop/CurrencyDropItem.h"

#include "progression/currency/Currency.h"

namespace Lumaris::LevelSystem {

Engine::GameObject* CurrencyDropItem::GetDropObject(const Ironpact::DropData& dropData) {
    if (!currencies) {
        return nullptr;
    }
    for (Currency& currency : *currencies) {
        if (static_cast<int>(currency.Type()) == dropData.currencyType) {
            Pool* pool = currency.Data().GetPool();
            return pool ? pool->GetPooledObject() : nullptr;
        }
    }
    return nullptr;
}

}  // namespace Lumaris::LevelSystem
