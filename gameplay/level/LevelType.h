/*
 * Names the kinds of level and turns them into text.
 */
#pragma once

#include <string>
#include "engine/reflect/EnumValues.h"

namespace Lumaris::LevelSystem {

enum class LevelType { Default = 0, Boss = 1 };
IRONPACT_ENUM(LevelType, Default, Boss)

inline std::string ToString(LevelType type) {
    switch (type) {
        case LevelType::Default:
            return "Default";
        case LevelType::Boss:
            return "Boss";
    }
    // Reached only by a value outside the enumerators: 7 cast to the type gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Lumaris::LevelSystem
