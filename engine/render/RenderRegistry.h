#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Camera;
class Light;
class RendererComponent;
class RenderLayer;

// What the renderer draws: the cameras, lights, renderers and layers (canvases) that are active and
// enabled. Components join in OnEnable and leave in OnDisable, so a frame never walks the scene.
// While anything is registered, the renderer's frame runs in the Render phase of the frame loop.
class RenderRegistry {
public:
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static void Add(Light* light);
    static void Remove(Light* light);
    static void Add(RendererComponent* renderer);
    static void Remove(RendererComponent* renderer);
    static void Add(RenderLayer* layer);
    static void Remove(RenderLayer* layer);

    // In order of registration.
    static const std::vector<Camera*>& cameras();
    static const std::vector<Light*>& lights();
    static const std::vector<RendererComponent*>& renderers();
    static const std::vector<RenderLayer*>& layers();

    static bool IsFrameHookInstalled();

private:
    static void Joined();
    static void Left();
};

}  // namespace Engine
