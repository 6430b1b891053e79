#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace Engine {

class Camera;
class Canvas;
class GeometryWriter;
class Transform;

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
    };
    static void Visit(Transform& node, State state);
    static void EnterCanvas(Canvas& canvas, State& state);
    static void ApplyGroups(const Transform& node, State& state);
    static void ApplyMask(const Transform& node, State& state);
};

}  // namespace Engine
