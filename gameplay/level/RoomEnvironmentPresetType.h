#pragma once

namespace Lumaris::LevelSystem {

enum class RoomEnvironmentPresetType { Small = 0, WideMid = 1, WideLong = 2 };

}  // namespace Lumaris::LevelSystem
