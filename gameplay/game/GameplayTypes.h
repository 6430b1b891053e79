#pragma once

namespace Lumaris::Ironpact {

// Registers the components of the game loop: the game controller, room exits, drops, chests, the
// menu pedestal, level previews and the object enabler.
void RegisterGameplayTypes();

}  // namespace Lumaris::Ironpact
