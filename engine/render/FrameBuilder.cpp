/*
 * Fills a frame's draw list with one pass per camera, plus one for the screen overlay. Within a
 * camera's pass, visible renderers go through a DrawCollector first and the layers then write
 * their geometry through a GeometryWriter. The batches gathered so far decide whether a camera
 * with a target texture gets a pass at all, so those cameras have to wait until the screen's
 * passes and the overlay are complete.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/GeometryWriter.h"
#include "engine/render/Light.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

// Layers outside 0 to 31 never match, and the range check also keeps the shift defined. Mask 5
// holds layers 0 and 2.
bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

// With a camera, returns the World layers its culling mask admits and the Camera layers bound to
// it. With null, returns the overlay layers, which include Camera layers that have no camera set.
std::vector<RenderLayer*> LayersFor(const Camera* camera) {
    std::vector<RenderLayer*> found;
    for (RenderLayer* layer : RenderRegistry::layers()) {
        const bool overlay = layer->layerSpace() == RenderLayer::Space::ScreenOverlay ||
                             (layer->layerSpace() == RenderLayer::Space::Camera && !layer->layerCamera());
        if (!camera) {
            if (overlay) {
                found.push_back(layer);
            }
        } else if (layer->layerSpace() == RenderLayer::Space::World) {
            if (InMask(camera->cullingMask, layer->objectLayer())) {
                found.push_back(layer);
            }
        } else if (layer->layerSpace() == RenderLayer::Space::Camera && layer->layerCamera() == camera) {
            found.push_back(layer);
        }
    }
    // World layers first, then the camera's own; each group by order.
    std::stable_sort(found.begin(), found.end(), [](const RenderLayer* a, const RenderLayer* b) {
        const bool aWorld = a->layerSpace() == RenderLayer::Space::World;
        const bool bWorld = b->layerSpace() == RenderLayer::Space::World;
        // false sorts before true, so a World layer of order 5, (false, 5), precedes a camera's
        // layer of order -1, (true, -1). Equal keys keep their registration order because the sort
        // is stable.
        return std::pair(!aWorld, a->layerOrder()) < std::pair(!bWorld, b->layerOrder());
    });
    return found;
}

// Lights beyond kMaxLights are dropped in registry order, not by brightness or distance. A light
// contributes its forward direction and its colour times intensity, without a position.
void AddLights(CameraPass& pass) {
    pass.ambient = Vector3(RenderSettings::ambientLight.r, RenderSettings::ambientLight.g,
                           RenderSettings::ambientLight.b);
    for (const Light* light : RenderRegistry::lights()) {
        if (pass.lights.size() >= static_cast<std::size_t>(Light::kMaxLights)) {
            break;
        }
        const Color color = light->color * light->intensity;
        pass.lights.push_back({light->transform()->forward(), Vector3(color.r, color.g, color.b)});
    }
}

}  // namespace

void FrameBuilder::Build(FrameDrawList& frame, Vector2Int screenSize) {
    frame.Clear();
    // Raised before any pass is built, so that renderers are stamped with this frame's number.
    ++framesBuilt_;
    frame.screenSize = screenSize;
    frame.unscaledTime = Time::unscaledTime;
    std::vector<const Camera*> targetCameras;
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture) {
            targetCameras.push_back(camera);
        } else {
            BuildCameraPass(frame, *camera);
        }
    }
    // Comes after the cameras to draw over them, and before the target passes because an overlay
    // layer may be what shows a render texture.
    BuildOverlayPass(frame);
    BuildTargetPasses(frame, targetCameras);
}

// Leaves framesBuilt_ alone, so renderers seen here are stamped with the number of the latest
// Build.
void FrameBuilder::BuildCameras(FrameDrawList& frame, const std::vector<const Camera*>& cameras,
                                Vector2Int screenSize) {
    frame.Clear();
    frame.screenSize = screenSize;
    frame.unscaledTime = Time::unscaledTime;
    for (const Camera* camera : cameras) {
        BuildCameraPass(frame, *camera);
    }
}

bool FrameBuilder::IsSampled(const FrameDrawList& frame, const Texture2D* texture) {
    const auto samples = [texture](const auto& batch) { return batch.texture == texture; };
    return std::any_of(frame.geometryBatches.begin(), frame.geometryBatches.end(), samples) ||
           std::any_of(frame.meshBatches.begin(), frame.meshBatches.end(), samples);
}

void FrameBuilder::BuildTargetPasses(FrameDrawList& frame, const std::vector<const Camera*>& cameras) {
    const auto screenPasses = static_cast<std::ptrdiff_t>(frame.passes.size());
    for (const Camera* camera : cameras) {
        // Batches from target passes already built in this loop count as well, so a texture shown
        // only inside another render texture can still be found.
        if (IsSampled(frame, camera->targetTexture.get())) {
            BuildCameraPass(frame, *camera);
        }
    }
    // Moves the target passes to the front and keeps the order within both groups: S1, S2, T1
    // becomes T1, S1, S2. Without target passes nothing moves.
    std::rotate(frame.passes.begin(), frame.passes.begin() + screenPasses, frame.passes.end());
}

void FrameBuilder::BuildCameraPass(FrameDrawList& frame, const Camera& camera) {
    CameraPass& pass = frame.passes.emplace_back();
    pass.camera = &camera;
    pass.target = camera.targetTexture.get();
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.viewport = camera.pixelRect();
    pass.clearColor = camera.clearFlags == CameraClearFlags::SolidColor;
    // SolidColor clears colour and depth, Nothing clears neither, and other flags clear depth
    // alone.
    pass.clearDepth = camera.clearFlags != CameraClearFlags::Nothing;
    pass.background = camera.backgroundColor;
    AddLights(pass);

    DrawCollector collector(camera, pass.projection * pass.view, frame);
    for (RendererComponent* renderer : RenderRegistry::renderers()) {
        if (InMask(camera.cullingMask, renderer->gameObject()->layer()) &&
            collector.IsVisible(renderer->bounds())) {
            renderer->seenInFrame_ = framesBuilt_;
            renderer->Collect(collector);
        }
    }
    collector.Finish(pass);

    GeometryWriter writer(frame, pass);
    for (RenderLayer* layer : LayersFor(&camera)) {
        // Both writer settings are set again for each layer, so a scissor left by the previous one
        // does not clip the next.
        writer.SetScissor(std::nullopt);
        // A camera-space canvas stands at its plane distance among the scene's objects, so one placed far
        // away is a backdrop behind them.
        writer.SetDepthTest(layer->layerSpace() != RenderLayer::Space::ScreenOverlay);
        layer->DrawLayer(writer, &camera);
    }
}

void FrameBuilder::BuildOverlayPass(FrameDrawList& frame) {
    const std::vector<RenderLayer*> layers = LayersFor(nullptr);
    if (layers.empty()) {
        return;
    }
    CameraPass& pass = frame.passes.emplace_back();
    const Vector2 size(frame.screenSize);
    pass.viewport = Rect(0.0f, 0.0f, size.x, size.y);
    // One unit is one pixel with the origin at the bottom left: on a 1920 by 1080 screen, (960,
    // 540) is the centre. The wide depth range keeps layers with a z offset from being clipped.
    pass.projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -10000.0f, 10000.0f);
    pass.clearDepth = true;
    GeometryWriter writer(frame, pass);
    for (RenderLayer* layer : layers) {
        writer.SetScissor(std::nullopt);
        writer.SetDepthTest(false);
        layer->DrawLayer(writer, nullptr);
    }
}

}  // namespace Engine
