#pragma once

namespace Lumaris::Ironpact {

// Registers the enemy records and components for data files.
void RegisterEnemiesTypes();

}  // namespace Lumaris::Ironpact
