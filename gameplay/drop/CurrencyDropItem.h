#pragma once

#include <vector>

#include "gameplay/drop/IDropItem.h"

namespace Lumaris {
class Currency;
}

namespace Lumaris::LevelSystem {

// Currency drops, each taken from its currency's own pool.
class CurrencyDropItem : public IDropItem {
public:
    explicit CurrencyDropItem(std::vector<Currency>* availableCurrencies) : currencies(availableCurrencies) {}

    Ironpact::DropableItemType DropItemType() const override { return Ironpact::DropableItemType::Currency; }
    void Initialise() override {}
    void Unload() override {}
    // Null when no currency of the entry's type has a pool.
    Engine::GameObject* GetDropObject(const Ironpact::DropData& dropData) override;

private:
    std::vector<Currency>* currencies;
};

}  // namespace Lumaris::LevelSystem
