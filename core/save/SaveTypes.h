#pragma once

namespace Lumaris {

// Registers the save system's record types: the save start-up module.
void RegisterSaveTypes();

}  // namespace Lumaris
