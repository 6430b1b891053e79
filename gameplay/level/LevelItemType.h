/*
 * Sorts scenery pieces into two kinds with fixed numeric values.
 */
#pragma once

#include "engine/reflect/EnumValues.h"

namespace Lumaris::LevelSystem {

enum class LevelItemType { Obstacle = 0, Environment = 1 };
IRONPACT_ENUM(LevelItemType, Obstacle, Environment)

}  // namespace Lumaris::LevelSystem
