/*
 * Ties a currency's pool to its model: Init creates it under a name made from the currency type,
 * and Unload destroys it.
 */
#include "progression/currency/CurrencyData.h"

#include "core/pool/PoolManager.h"
#include "engine/util/Format.h"
#include "progression/currency/Currency.h"

namespace Lumaris {

void CurrencyData::Init(const Currency& currency) {
    pool = std::make_shared<Pool>(model.Get(),
                                  Engine::Format(POOL_NAME_FORMAT, CurrencyTypeName(currency.Type())));
}

void CurrencyData::Unload() {
    if (pool) {
        // Destroyed while the shared pointer still holds it, so the manager receives a live pool.
        PoolManager::DestroyPool(pool.get());
        pool.reset();
    }
}

}  // namespace Lumaris
