#pragma once

namespace Lumaris {

// Registers the upgrades database, the eight weapon upgrade kinds (records fetched as `BaseUpgrade`) and
// the upgrades controller component.
void RegisterUpgradesTypes();

}  // namespace Lumaris
