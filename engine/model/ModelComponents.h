#pragma once

namespace Engine {

// Makes the animation and model components and the animator controller records known to scene,
// template and record files, and lets mesh records name meshes of model files. Safe to call more
// than once.
void RegisterModelComponents();

}  // namespace Engine
