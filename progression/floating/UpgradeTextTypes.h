#pragma once

namespace Lumaris {

// Registers the game's own floating-text behaviours, usable as the template of a floating-text case.
void RegisterUpgradeTextTypes();

}  // namespace Lumaris
