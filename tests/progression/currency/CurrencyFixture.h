#pragma once

#include <memory>
#include <string>

#include "core/pool/PoolManager.h"
#include "core/save/SaveFixture.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/Json.h"
#include "gameplay/game/GameplayTypes.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyDatabase.h"
#include "progression/currency/CurrencyTypes.h"

// A started save controller and a currency database read from a small text; the game's coin template
// comes from the real assets.
class CurrencyFixture : public SaveFixture {
protected:
    CurrencyFixture() {
        Lumaris::RegisterCurrencyTypes();
        Engine::RegisterEngineComponents();
        Lumaris::Ironpact::RegisterGameplayTypes();  // the coin is also the coin drop
        assets_.Load({"templates/currency"});
        Engine::AssetDatabase::SetMain(&assets_);
    }
    ~CurrencyFixture() override {
        Lumaris::CurrencyController::UnloadStatic();
        for (Lumaris::Currency& currency : database_.Currencies()) {
            currency.Data().Unload();
        }
        Lumaris::PoolManager::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    static std::string CoinsEntry(int defaultAmount) {
        return R"({"currencyType": 0, "icon": "Coins", "data": {"model": "currency_coin_model"}, "defaultAmount": )" +
               std::to_string(defaultAmount) + "}";
    }

    // Starts the controller on a database holding these currency entries (JSON objects).
    void StartCurrencies(const std::string& entries) {
        Engine::FromJson(R"({"currencies": [)" + entries + "]}", database_);
        Lumaris::CurrencyController::Init(database_);
    }

    Engine::AssetDatabase assets_;
    Lumaris::CurrencyDatabase database_;
};
