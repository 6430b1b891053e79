#pragma once

namespace Lumaris {

// Registers the monetization records, the monetization start-up module, the service components and the
// reward components that templates place.
void RegisterMonetizationTypes();

}  // namespace Lumaris
