#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"

namespace Lumaris::Ironpact {

enum class TutorialID { None = 0, FirstLevel = 1, CharacterUpgrade = 2, WeaponUpgrade = 3 };
IRONPACT_ENUM(TutorialID, None, FirstLevel, CharacterUpgrade, WeaponUpgrade)

// The value's name, as the tutorial's save record is named after it.
std::string ToString(TutorialID id);

}  // namespace Lumaris::Ironpact
