#pragma once

namespace Engine {

// Makes the renderer's components (cameras, lights, mesh, line, trail, sprite and text renderers) and its
// mesh and material records known to data files. Safe to call more than once.
void RegisterRenderComponents();

}  // namespace Engine
