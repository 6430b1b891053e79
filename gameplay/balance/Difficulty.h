#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"

namespace Lumaris::Ironpact {

enum class Difficulty : int { Easy = 0, Normal = 1, Medium = 2, Hard = 3, Default = 4 };
IRONPACT_ENUM(Difficulty, Easy, Normal, Medium, Hard, Default)

// "Medium"; the number for a value outside the enumeration.
std::string DifficultyName(Difficulty difficulty);
bool IsDifficulty(int value);

}  // namespace Lumaris::Ironpact
