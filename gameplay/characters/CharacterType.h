/*
 * Defines the character types, their reflection and the value list that generic code can walk
 * through.
 */
#pragma once

#include <array>
#include <string>

#include "engine/reflect/EnumValues.h"

#include "core/extensions/EnumUtils.h"

namespace Lumaris::Ironpact {

// The values must stay contiguous, since names are computed from them and save names from those
// names. A new last type also belongs in the macro, in EnumValues and in the upper bound of
// IsCharacterType.
enum class CharacterType : int {
    Character_01 = 0,
    Character_02 = 1,
    Character_03 = 2,
    Character_04 = 3,
    Character_05 = 4,
    Character_06 = 5,
};
IRONPACT_ENUM(CharacterType, Character_01, Character_02, Character_03, Character_04, Character_05,
              Character_06)

}  // namespace Lumaris::Ironpact

namespace Lumaris {

template <>
struct EnumValues<Ironpact::CharacterType> {
    using C = Ironpact::CharacterType;
    static constexpr std::array values{C::Character_01, C::Character_02, C::Character_03,
                                       C::Character_04, C::Character_05, C::Character_06};
};

}  // namespace Lumaris

namespace Lumaris::Ironpact {

// "Character_03"; the number for a value outside the enumeration.
std::string CharacterTypeName(CharacterType type);
bool IsCharacterType(int value);

}  // namespace Lumaris::Ironpact
