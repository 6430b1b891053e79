/*
 * Names the two chest types and turns a value into text for log messages.
 */
#pragma once

#include <string>
#include "engine/reflect/EnumValues.h"

namespace Lumaris::LevelSystem {

enum class LevelChestType { Standart = 0, Rewarded = 1 };
IRONPACT_ENUM(LevelChestType, Standart, Rewarded)

inline std::string ToString(LevelChestType type) {
    switch (type) {
        case LevelChestType::Standart:
            return "Standart";
        case LevelChestType::Rewarded:
            return "Rewarded";
    }
    // A value outside the enum, such as 7 from stored data, is printed as its number, "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Lumaris::LevelSystem
