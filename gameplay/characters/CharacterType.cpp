/*
 * Builds a type's name from its number, which works because the enumerators run without gaps:
 * value 2 passes the range check and gives "Character_03", while 9 gives "9".
 */
#include "gameplay/characters/CharacterType.h"

namespace Lumaris::Ironpact {

std::string CharacterTypeName(CharacterType type) {
    if (!IsCharacterType(static_cast<int>(type))) {
        return std::to_string(static_cast<int>(type));
    }
    return "Character_0" + std::to_string(static_cast<int>(type) + 1);
}

bool IsCharacterType(int value) {
    return value >= static_cast<int>(CharacterType::Character_01) &&
           value <= static_cast<int>(CharacterType::Character_06);
}

}  // namespace Lumaris::Ironpact
