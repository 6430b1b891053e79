#pragma once

namespace Lumaris::Ironpact {

// Registers the bosses and the enemies' projectiles (bullets, the ricochet shot, the bomb).
void RegisterBossesTypes();

}  // namespace Lumaris::Ironpact
