#pragma once

namespace Lumaris::Ironpact {

// Registers the components of the game loop: the game controller, room exits, drops, chests, the
// menu pedestal, level previews, the object enabler, and the test scene's stand-ins.
void RegisterGameplayTypes();

}  // namespace Lumaris::Ironpact
