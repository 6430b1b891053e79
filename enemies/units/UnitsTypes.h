#pragma once

namespace Lumaris::Ironpact {

// Registers the components that units of both sides share (health bar, animation relay, off-screen
// arrows) for templates.
void RegisterUnitsTypes();

}  // namespace Lumaris::Ironpact
