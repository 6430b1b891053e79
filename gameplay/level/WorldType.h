/*
 * Numbers five worlds from 1, so a zero value matches none of them.
 */
#pragma once

#include "engine/reflect/EnumValues.h"

namespace Lumaris::LevelSystem {

enum class WorldType { World_01 = 1, World_02 = 2, World_03 = 3, World_04 = 4, World_05 = 5 };
IRONPACT_ENUM(WorldType, World_01, World_02, World_03, World_04, World_05)

}  // namespace Lumaris::LevelSystem
