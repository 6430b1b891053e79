#pragma once

namespace Engine {

class Camera;
class GeometryWriter;

// Something drawn on top of the scene as a whole (the UI's canvases): over the screen, in front of one
// camera, or in the world after each camera's transparent pass. Layers join RenderRegistry while they
// are active.
class RenderLayer {
public:
    enum class Space { ScreenOverlay, Camera, World };

    virtual ~RenderLayer() = default;

    virtual Space layerSpace() const = 0;
    // The camera of a Camera-space layer (a layer without one is drawn as an overlay).
    virtual const Camera* layerCamera() const = 0;
    // Layers draw in increasing order.
    virtual int layerOrder() const = 0;
    // The object layer a camera's culling mask must include (World space).
    virtual int objectLayer() const = 0;
    // Writes the layer's triangles. `camera` is null for the screen overlay, whose units are pixels
    // from the bottom-left corner.
    virtual void DrawLayer(GeometryWriter& writer, const Camera* camera) = 0;
};

}  // namespace Engine
