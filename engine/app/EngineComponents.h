#pragma once

namespace Engine {

// Makes every engine module's components and records known to data files (each module registers its
// own). Safe to call more than once.
void RegisterEngineComponents();

}  // namespace Engine
