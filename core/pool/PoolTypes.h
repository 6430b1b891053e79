#pragma once

namespace Lumaris {

// Registers the pool component that scene files may hold: the scene's pool holder.
void RegisterPoolTypes();

}  // namespace Lumaris
