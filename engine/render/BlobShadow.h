#pragma once

#include "engine/render/RendererComponent.h"

namespace Engine {

// A soft dark spot on the ground under its object (characters, enemies): cheap shadows that need no
// shadow map. Lies flat at the object's position raised by heightOffset; all blob shadows and ground
// rings of a camera draw in one batch after the opaque meshes.
class BlobShadow : public RendererComponent {
public:
    BlobShadow() = default;

    float radius = 0.5f;
    Color color{0.0f, 0.0f, 0.0f, 0.45f};
    float heightOffset = 0.02f;  // above the object's position, so the spot never fights the floor

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;
};

}  // namespace Engine
