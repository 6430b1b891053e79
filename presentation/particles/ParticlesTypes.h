#pragma once

namespace Lumaris {

// Registers the particle system and the effect components (floating texts included) that templates and
// scenes may carry.
void RegisterParticlesTypes();

}  // namespace Lumaris
