#pragma once

namespace Lumaris {

// Registers the floating text components.
void RegisterFloatingTypes();

}  // namespace Lumaris
