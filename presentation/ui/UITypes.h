#pragma once

namespace Lumaris {

// Registers the UI components and tween behaviours that templates and scenes may name.
void RegisterUITypes();

}  // namespace Lumaris
