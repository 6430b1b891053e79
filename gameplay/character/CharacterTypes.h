#pragma once

namespace Lumaris::Ironpact {

// Makes the player character's components known to scene and template files. Safe to call twice.
void RegisterCharacterTypes();

}  // namespace Lumaris::Ironpact
