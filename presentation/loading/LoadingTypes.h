#pragma once

namespace Lumaris {

// Makes the loading screen's component known to scene files.
void RegisterLoadingTypes();

}  // namespace Lumaris
