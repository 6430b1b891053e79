#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;

struct RenderStats {
    int passes = 0;
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
};

// The drawing backend. The frame's CPU work (culling, sorting, batching into a FrameDrawList) is shared;
// a backend draws that list. Window::Create installs the GLRenderer, headless runs the NullRenderer
// (the default), which keeps the list as data for tests.
//
//   Renderer::Get().RenderFrame();          // done by the Render phase hook; draws every camera
//   Renderer::Get().Screenshot("shot.png"); // after the frame was drawn, before Window::Swap()
class Renderer {
public:
    virtual ~Renderer() = default;

    static Renderer& Get();
    // Replaces the backend (null installs a NullRenderer).
    static void Install(std::unique_ptr<Renderer> renderer);

    // Builds and draws one frame of every enabled camera and layer.
    void RenderFrame();
    // Draws these render-texture cameras now, whether or not anything shows their textures (a one-off
    // render at start-up). Not counted as a frame.
    void RenderCameras(const std::vector<const Camera*>& cameras);
    // The list of the last frame drawn.
    const FrameDrawList& lastFrame() const { return frame_; }
    const RenderStats& stats() const { return stats_; }
    std::int64_t framesDrawn() const { return framesDrawn_; }

    virtual bool isHeadless() const = 0;
    // Writes the current frame as a PNG; false (with the reason logged) when it cannot.
    virtual bool Screenshot(const std::string& path) = 0;
    // Pixels of the current frame, rows from the bottom; empty when headless.
    virtual std::vector<Color32> ReadPixels(int x, int y, int width, int height) = 0;
    // Pixels of a render texture as last drawn, rows from the bottom (headless: its transparent pixels).
    virtual std::vector<Color32> ReadPixels(const RenderTexture& texture) = 0;
    // Called by the window just before it swaps buffers.
    virtual void BeforeSwap() {}

protected:
    virtual void Draw(const FrameDrawList& frame) = 0;

private:
    void CountStats();

    FrameDrawList frame_;
    RenderStats stats_;
    std::int64_t framesDrawn_ = 0;
};

}  // namespace Engine
