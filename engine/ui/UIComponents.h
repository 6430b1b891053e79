#pragma once

namespace Engine {

// Makes the UI toolkit's components known to scene and template files. Safe to call more than once.
void RegisterUIComponents();

}  // namespace Engine
