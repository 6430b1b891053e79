#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Camera;
class Canvas;
class GeometryWriter;
class Material;
class Texture2D;
class Graphic;
class RectTransform;
class Transform;
class UIParts;

// The two walks of a canvas tree. Collect visits the root canvas's whole tree in drawing order and
// leaves, on every graphic, whether it is drawn, its depth, final colour and clip; on every canvas, the
// graphics that belong to it and the ones its layer draws. Draw writes one layer's graphics, moving a
// graphic back into an earlier batch of the same texture, material and clip when nothing it would skip
// over overlaps it, so a list of rows draws in a few batches instead of a few per row.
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

    // One run of a graphic's mesh that samples one texture.
    struct DrawItem {
        Graphic* graphic;
        std::size_t graphicIndex;
        const UIMesh::Section* section;
        const Texture2D* texture;
        const Material* material;
        Rect bounds;  // in the layer canvas's plane
    };
    struct Batch {
        const Texture2D* texture;
        const Material* material;
        std::optional<Rect> clip;
        std::vector<std::size_t> items;
    };
    static std::vector<Batch> SortIntoBatches(const std::vector<DrawItem>& items);
    static std::uint32_t WriteVertices(Graphic& graphic, GeometryWriter& writer);
    static void WriteSection(const DrawItem& item, std::uint32_t firstVertex, GeometryWriter& writer);
};

}  // namespace Engine
