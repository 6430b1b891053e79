#pragma once

namespace Lumaris {

// Registers the monetization records, the monetization start-up module and the service components.
void RegisterMonetizationTypes();

}  // namespace Lumaris
