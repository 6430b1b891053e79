/*
 * Defines the rarities as consecutive numbers from 0 to 7, together with the lists and helpers
 * that let other code name, enumerate and check them.
 */
#pragma once

#include <array>
#include <string>

#include "engine/reflect/EnumValues.h"

#include "core/extensions/EnumUtils.h"

namespace Lumaris::Ironpact {

// A new rarity must also be added to the macro list, to EnumValues below and to the switch in
// RarityName, as none of them is derived from this enum.
enum class Rarity : int {
    Common = 0,
    Uncomon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    SuperRare = 5,
    SuperEpic = 6,
    SuperLegendary = 7,
};
IRONPACT_ENUM(Rarity, Common, Uncomon, Rare, Epic, Legendary, SuperRare, SuperEpic, SuperLegendary)

}  // namespace Lumaris::Ironpact

namespace Lumaris {

template <>
struct EnumValues<Ironpact::Rarity> {
    using R = Ironpact::Rarity;
    static constexpr std::array values{R::Common,    R::Uncomon,   R::Rare,      R::Epic,
                                       R::Legendary, R::SuperRare, R::SuperEpic, R::SuperLegendary};
};

}  // namespace Lumaris

namespace Lumaris::Ironpact {

// "Uncomon"; the number for a value outside the enumeration.
std::string RarityName(Rarity rarity);
bool IsRarity(int value);

}  // namespace Lumaris::Ironpact
