#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/reflect/EnumValues.h"
#include "engine/render/RenderLayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Camera;
class RectTransform;

// The root of a UI tree, drawn as one layer: over the screen (units are pixels divided by the scale
// factor), on a plane in front of a camera, or in the world. A canvas inside another belongs to its
// root's layer unless it overrides sorting, which makes it a layer of its own with its own sorting
// order. Disabling a canvas hides everything below it. The root's rect is driven to cover the screen
// (or the camera's view) in the screen-space modes.
class Canvas : public Behaviour, public RenderLayer {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas() = default;
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;       // ScreenSpaceCamera: the camera; WorldSpace: the event camera
    float planeDistance = 100.0f;  // ScreenSpaceCamera
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    float scaleFactor = 1.0f;      // used without a CanvasScaler
    float referencePixelsPerUnit = 100.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose layer draws this one: itself when root or overriding, else its parent's.
    const Canvas* layerCanvas() const;
    RenderMode effectiveRenderMode() const;
    int effectiveSortingOrder() const;
    float effectiveScaleFactor() const;
    // The camera that turns screen points into this canvas's world: null for an overlay.
    const Camera* eventCamera() const;
    // Enabled, active, and no canvas above is disabled.
    bool isShown() const;
    RectTransform* rectTransform() const;

    // Graphics that belong to this canvas (it is their nearest), in drawing order, as of the last pass;
    // valid until the end of the frame of that pass.
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    // Lays out (scaler, rects, layout groups) and collects the graphics of this canvas's whole tree,
    // once per frame unless forced (raycasts use it; drawing always starts from a fresh update).
    void UpdateCanvas(bool force = false);
    static void ForceUpdateCanvases();
    // The canvas on the object, or the nearest one above `node`.
    static Canvas* On(const GameObject& object);
    static Canvas* Nearest(const Transform& node);
    static const std::vector<Canvas*>& allCanvases();

    void OnEnable() override;
    void OnDisable() override;

    // RenderLayer
    Space layerSpace() const override;
    const Camera* layerCamera() const override;
    int layerOrder() const override;
    int objectLayer() const override;
    void DrawLayer(GeometryWriter& writer, const Camera* camera) override;

private:
    friend class CanvasRenderPass;
    bool DrawsOwnLayer() const;
    void DriveRootRect();
    // Content, rect values and poses: while all three stay, an update would find what the last one did.
    static std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> ChangeStamp();
    Vector2 ScreenSize() const;

    std::vector<Graphic*> graphics_;
    std::vector<Graphic*> layerGraphics_;
    std::vector<Ref<Graphic>> previouslyCollected_;  // root only: cleared before the next collect
    int nextDepth_ = 0;
    std::int64_t updatedFrame_ = -1;
    std::int64_t drawnFrame_ = -1;
    std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> updatedStamp_{};  // what the last update saw
    bool registered_ = false;
};
IRONPACT_ENUM(Canvas::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

}  // namespace Engine
