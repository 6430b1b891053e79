#pragma once

namespace Lumaris::Ironpact {

// Makes every record, module and component type of the game known to its asset files.
void RegisterGameTypes();

}  // namespace Lumaris::Ironpact
