#pragma once

namespace Lumaris {

// Makes the haptic init module and the vibration test component known to asset files. Safe to call more
// than once.
void RegisterHapticTypes();

}  // namespace Lumaris
