#pragma once

#include "engine/ui/Graphic.h"

namespace Lumaris {

// An invisible graphic that still catches touches: its mesh is always empty.
class RaycastGraphics : public Engine::Graphic {
protected:
    void PopulateMesh(Engine::UIMesh& mesh) override { mesh.Clear(); }
};

}  // namespace Lumaris
