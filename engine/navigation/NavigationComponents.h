#pragma once

namespace Engine {

// Makes the navigation components (agents, surfaces) known to scene and template files. Safe to call more
// than once.
void RegisterNavigationComponents();

}  // namespace Engine
