#pragma once

namespace Lumaris::LevelSystem {

enum class LevelItemType { Obstacle = 0, Environment = 1 };

}  // namespace Lumaris::LevelSystem
