#pragma once

#include <memory>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

class Currency;

// The collectable object of a currency and the pool it is taken from.
class CurrencyData {
public:
    static constexpr const char* POOL_NAME_FORMAT = "Currency_{0}";

    const Engine::ObjectTemplate* Model() const { return model.Get(); }
    bool DisplayAlways() const { return displayAlways; }
    Pool* GetPool() const { return pool.get(); }

    // Makes the pool of the model, named after the currency ("Currency_Coins").
    void Init(const Currency& currency);
    void Unload();
    // Lets go of the pool without touching its objects (at exit, once the scenes are gone).
    void ReleasePool() { pool.reset(); }

private:
    IRONPACT_REFLECT_FRIEND(CurrencyData, model, displayAlways)
    Engine::RecordRef<Engine::ObjectTemplate> model;
    bool displayAlways = false;
    std::shared_ptr<Pool> pool;
};

}  // namespace Lumaris
