/*
 * Keeps one process-wide backend and runs the CPU side of a frame. RenderFrame builds into frame_,
 * counts the stats from that list, then passes it to the backend's Draw. RenderCameras uses a
 * local list, so lastFrame() and stats() keep describing the last full frame.
 */
#include "engine/render/Renderer.h"

#include "engine/render/FrameBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Window.h"

namespace Engine {

namespace {
std::unique_ptr<Renderer>& Installed() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}
}  // namespace

Renderer& Renderer::Get() {
    auto& renderer = Installed();
    if (!renderer) {
        renderer = std::make_unique<NullRenderer>();
    }
    return *renderer;
}

// References obtained earlier from Get() dangle after this call, because the old renderer is
// destroyed.
void Renderer::Install(std::unique_ptr<Renderer> renderer) {
    Installed().reset();  // the old backend frees its resources before the new one starts
    Installed() = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Renderer::RenderFrame() {
    FrameBuilder::Build(frame_, Window::size());
    CountStats();
    Draw(frame_);
    ++framesDrawn_;
}

void Renderer::RenderCameras(const std::vector<const Camera*>& cameras) {
    FrameDrawList frame;
    FrameBuilder::BuildCameras(frame, cameras, Window::size());
    Draw(frame);
}

void Renderer::CountStats() {
    stats_ = {};
    stats_.passes = static_cast<int>(frame_.passes.size());
    for (const CameraPass& pass : frame_.passes) {
        stats_.drawCalls += static_cast<int>(pass.commands.size());
    }
    for (const MeshBatch& batch : frame_.meshBatches) {
        stats_.instances += static_cast<int>(batch.instanceCount);
        // Multiplies before dividing: 10 instances of a mesh with 36 indices give 360 / 3 = 120
        // triangles.
        stats_.triangles += static_cast<int>(batch.instanceCount * batch.mesh->triangles().size() / 3);
    }
    for (const GeometryBatch& batch : frame_.geometryBatches) {
        stats_.triangles += static_cast<int>(batch.indexCount / 3);
    }
}

}  // namespace Engine
