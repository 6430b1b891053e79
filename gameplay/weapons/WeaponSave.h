#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// The cards collected for one weapon, never spent: {"CardsAmount":3}.
class WeaponSave : public ISaveObject {
public:
    int cardsAmount = 0;

    int CardsAmount() const { return cardsAmount; }
    void Flush() override {}
};
IRONPACT_REFLECT_FIELDS(WeaponSave, Engine::Field("CardsAmount", &WeaponSave::cardsAmount))

}  // namespace Lumaris::Ironpact
