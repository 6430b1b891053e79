#pragma once

namespace Lumaris::LevelSystem {

enum class WorldType { World_01 = 1, World_02 = 2, World_03 = 3, World_04 = 4, World_05 = 5 };

}  // namespace Lumaris::LevelSystem
