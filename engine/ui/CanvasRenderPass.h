#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace Engine {

class Camera;
class Canvas;
class GeometryWriter;
class Graphic;
class RectTransform;
class Transform;
class UIParts;

// The two walks of a canvas tree. Collect visits the root canvas's whole tree in drawing order and
// leaves, on every graphic, whether it is drawn, its depth, final colour and clip; on every canvas, the
// graphics that belong to it and the ones its layer draws. Draw writes one layer's graphics.
class CanvasRenderPass {
public:
    static void Collect(Canvas& root);
    static void Draw(const Canvas& layer, GeometryWriter& writer);

private:
    struct State {
        Canvas* owner = nullptr;
        Canvas* layer = nullptr;
        float alpha = 1.0f;
        std::optional<Rect> clip;
        const Camera* camera = nullptr;
        Matrix4x4 world{1.0f};  // the node's local-to-world matrix, built down the walk
    };
    static Rect ScreenBox(const RectTransform& rect, const Matrix4x4& world, const Camera* camera);
    static void Visit(Transform& node, State state);
    static void EnterCanvas(Canvas& canvas, State& state);
    static void ApplyGroups(const UIParts& parts, State& state);
    static void ApplyMask(const RectTransform& rect, State& state);
    static void CollectGraphic(Graphic& graphic, const RectTransform& rect, const State& state);
};

}  // namespace Engine
