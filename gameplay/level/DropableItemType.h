/*
 * Numbers the kinds of reward a level can give.
 */
#pragma once

#include "engine/reflect/EnumValues.h"

namespace Lumaris::Ironpact {

// None is -1 because 0 already means Currency.
enum class DropableItemType { None = -1, Currency = 0, WeaponCard = 1, Heal = 2 };
IRONPACT_ENUM(DropableItemType, None, Currency, WeaponCard, Heal)

}  // namespace Lumaris::Ironpact
