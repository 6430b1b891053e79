#pragma once

namespace Lumaris::LevelSystem {

// Registers the level records (game settings, levels database, worlds) and the navigation settings and
// mesh data records they name.
void RegisterLevelTypes();

}  // namespace Lumaris::LevelSystem
