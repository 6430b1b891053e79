#pragma once

namespace Engine {

// Makes the engine's own components (cameras, lights) known to scene and template files. Safe to call
// more than once.
void RegisterEngineComponents();

}  // namespace Engine
