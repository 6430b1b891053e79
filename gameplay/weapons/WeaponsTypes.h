#pragma once

namespace Lumaris::Ironpact {

// Registers the weapon database record and the weapons controller component.
void RegisterWeaponsTypes();

}  // namespace Lumaris::Ironpact
