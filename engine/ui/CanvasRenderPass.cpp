/*
 * Walks a canvas tree to decide what is drawn, then writes one layer's result as geometry. Collect
 * carries a State down the tree, holding matrix, alpha, clip, owning canvas and layer, and stores
 * the outcome on each graphic it accepts. Draw reads those stored values without walking again, so
 * it depends on a Collect that still matches the tree. It splits meshes into items by section,
 * groups the items into batches and writes the batches in order.
 */
#include "engine/ui/CanvasRenderPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GeometryWriter.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

// Rects that don't meet give an empty rect instead of a negative size: for x ranges 0 to 10 and 20
// to 30, xMin is 20 and xMax is raised from 10 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Color32 Multiply(const Color32& vertex, const Color& by) {
    const auto scale = [](std::uint8_t value, float factor) {
        // Adding 0.5 rounds to nearest, so 255 at factor 0.5 becomes 128. The clamp keeps factors
        // above 1 from wrapping past 255.
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(value) * factor + 0.5f, 0.0f, 255.0f));
    };
    return Color32(scale(vertex.r, by.r), scale(vertex.g, by.g), scale(vertex.b, by.b),
                   scale(vertex.a, by.a));
}

}  // namespace

// Projects each corner because a rotated or tilted rect has no fixed lowest and highest corner on
// screen. The result is the upright box around it, which can be larger than the rect itself.
Rect CanvasRenderPass::ScreenBox(const RectTransform& rect, const Matrix4x4& world, const Camera* camera) {
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vector3& corner : rect.localCorners()) {
        const Vector2 screen =
            RectTransformUtility::WorldToScreenPoint(camera, Vector3(world * Vector4(corner, 1.0f)));
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void CanvasRenderPass::Collect(Canvas& root) {
    // Graphics from the last pass are unmarked first, since this walk may no longer reach them:
    // they may be disabled, clipped or under an inactive object. Destroyed ones come back null
    // from the Ref and are skipped.
    for (const Ref<Graphic>& previous : root.previouslyCollected_) {
        if (Graphic* graphic = previous.Get()) {
            graphic->drawn_ = false;
            graphic->depth_ = -1;
        }
    }
    root.previouslyCollected_.clear();
    State state;
    state.camera = root.eventCamera();
    const Transform* parent = root.transform()->parent();
    // Visit multiplies in each node's own pose, so the walk has to start from the parent's matrix,
    // not the root's.
    state.world = parent ? parent->localToWorldMatrix() : Matrix4x4(1.0f);
    Visit(*root.transform(), state);
}

void CanvasRenderPass::EnterCanvas(Canvas& canvas, State& state) {
    canvas.graphics_.clear();
    state.owner = &canvas;
    // A nested canvas without its own layer leaves state.layer alone, so its graphics continue the
    // depth count of the layer around it. Alpha and clip carry over in either case.
    if (canvas.DrawsOwnLayer()) {
        canvas.layerGraphics_.clear();
        canvas.nextDepth_ = 0;
        state.layer = &canvas;
    }
}

void CanvasRenderPass::ApplyGroups(const UIParts& parts, State& state) {
    for (const CanvasGroup* group : parts.groups) {
        if (group->enabled() && !group->IsDestroying()) {
            // An ignoring group replaces the alpha gathered so far: under 0.5, a group of 0.8
            // gives 0.4 normally and 0.8 when it ignores its parents.
            state.alpha = group->ignoreParentGroups ? group->alpha() : state.alpha * group->alpha();
        }
    }
}

void CanvasRenderPass::ApplyMask(const RectTransform& rect, State& state) {
    const RectMask2D* mask = rect.parts().mask;
    if (mask && mask->enabled() && !mask->IsDestroying()) {
        const Rect area = ScreenBox(rect, state.world, state.camera);
        // Nested masks can only narrow the clip. The area is in screen space, so masks under
        // different transforms can be intersected directly.
        state.clip = state.clip ? Intersection(*state.clip, area) : area;
    }
}

// State is passed by value, so what a node adds reaches its children but not its siblings.
// Returning early for an inactive object or a disabled canvas drops the whole subtree.
void CanvasRenderPass::Visit(Transform& node, State state) {
    GameObject& object = *node.gameObject();
    if (!object.activeSelf()) {
        return;
    }
    state.world = state.world * glm::translate(Matrix4x4(1.0f), node.localPosition()) *
                  glm::mat4_cast(node.localRotation()) * glm::scale(Matrix4x4(1.0f), node.localScale());
    // Only objects with a rect take part; others pass their children through.
    if (const RectTransform* rect = RectTransform::Of(object)) {
        const UIParts& parts = rect->parts();
        if (Canvas* canvas = parts.canvas) {
            if (!canvas->enabled()) {
                return;
            }
            EnterCanvas(*canvas, state);
        }
        // The node's groups and mask are applied before its graphics, so they affect those too.
        // Graphics come before children, which therefore get higher depths and draw on top.
        if (state.owner) {
            ApplyGroups(parts, state);
            ApplyMask(*rect, state);
            for (Graphic* graphic : parts.graphics) {
                CollectGraphic(*graphic, *rect, state);
            }
        }
    }
    for (Transform* child : node.children()) {
        Visit(*child, state);
    }
}

void CanvasRenderPass::CollectGraphic(Graphic& graphic, const RectTransform& rect, const State& state) {
    if (!graphic.enabled() || graphic.IsDestroying()) {
        return;
    }
    graphic.clipRect_ = graphic.maskable ? state.clip : std::nullopt;
    if (graphic.clipRect_ && !graphic.clipRect_->Overlaps(ScreenBox(rect, state.world, state.camera))) {
        // drawn_ and depth_ keep the reset values that Collect gave them.
        return;  // wholly clipped away
    }
    Color final = graphic.color() * graphic.tint();
    final.a *= state.alpha;
    graphic.drawnColor_ = final;
    graphic.inheritedAlpha_ = state.alpha;
    graphic.drawn_ = true;
    graphic.drawMatrix_ = state.world;
    graphic.depth_ = state.layer->nextDepth_++;
    state.owner->graphics_.push_back(&graphic);
    state.layer->layerGraphics_.push_back(&graphic);
    // Recorded on the root even for a nested layer, because Collect clears the marks from the
    // root's list alone.
    state.layer->rootCanvas()->previouslyCollected_.push_back(&graphic);
}

namespace {

// Only these shaders keep their material; everything else returns null and can share batches
// whatever material it carries.
const Material* UIMaterialOf(const Graphic& graphic) {
    const Material* material = graphic.sharedMaterial().get();
    const bool drawsItsOwnWay = material && (material->shader == ShaderKind::DotsPattern ||
                                             material->shader == ShaderKind::Grayscale);
    return drawsItsOwnWay ? material : nullptr;
}

// The box of a section's triangles in the layer's plane (through `toLayer`).
Rect LayerBounds(const UIMesh& mesh, const UIMesh::Section& section, const Matrix4x4& toLayer) {
    // Takes the box in the mesh's own x and y first, then moves just its four corners. Under
    // rotation that box may exceed the triangles, which can only cause an overlap to be assumed,
    // not missed. The caller leaves out empty sections, which would keep the infinite start
    // values.
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    for (std::uint32_t i = 0; i < section.indexCount; ++i) {
        const Vector3& position = mesh.vertices()[mesh.indices()[section.firstIndex + i]].position;
        low = glm::min(low, Vector2(position));
        high = glm::max(high, Vector2(position));
    }
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vector2 corner : {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)}) {
        const Vector2 point(toLayer * Vector4(corner, 0.0f, 1.0f));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace

// Searches from the newest batch back for one with the same texture, material and clip, stopping
// at a batch that holds something the item overlaps. Take two rows that don't overlap, each a
// background and a label: the second background passes the label batch and joins the first
// background, then the second label joins the label batch, giving two batches instead of four.
std::vector<CanvasRenderPass::Batch> CanvasRenderPass::SortIntoBatches(const std::vector<DrawItem>& items) {
    std::vector<Batch> batches;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const std::optional<Rect>& clip = item.graphic->clipRect_;
        bool placed = false;
        for (std::size_t b = batches.size(); b-- > 0;) {
            Batch& batch = batches[b];
            // Tested before the overlap, since joining this batch appends the item after its
            // current contents and keeps their order.
            if (batch.texture == item.texture && batch.material == item.material && batch.clip == clip) {
                batch.items.push_back(i);
                placed = true;
                break;
            }
            const bool covered =
                std::any_of(batch.items.rbegin(), batch.items.rend(),
                            [&](std::size_t other) { return items[other].bounds.Overlaps(item.bounds); });
            if (covered) {
                break;  // it must stay drawn over that batch
            }
        }
        if (!placed) {
            batches.push_back({item.texture, item.material, clip, {i}});
        }
    }
    return batches;
}

// Writes the whole mesh in world space and returns where it starts. The multiplier holds the tint
// and the inherited group alpha but not the graphic's color(); when it is white, vertex colours
// are copied unchanged.
std::uint32_t CanvasRenderPass::WriteVertices(Graphic& graphic, GeometryWriter& writer) {
    const UIMesh& mesh = graphic.mesh();
    Color multiplier = graphic.tint();
    multiplier.a *= graphic.inheritedAlpha_;
    const bool tinted = multiplier != Color::white;
    const Matrix4x4& toWorld = graphic.drawMatrix_;
    const std::uint32_t first = writer.ReserveVertices(mesh.vertices().size());
    GeometryVertex* out = writer.VertexAt(first);
    for (const GeometryVertex& vertex : mesh.vertices()) {
        *out++ = {Vector3(toWorld * Vector4(vertex.position, 1.0f)), vertex.uv,
                  tinted ? Multiply(vertex.color, multiplier) : vertex.color};
    }
    return first;
}

void CanvasRenderPass::WriteSection(const DrawItem& item, std::uint32_t firstVertex, GeometryWriter& writer) {
    // Kept between calls so its storage is reused.
    thread_local std::vector<std::uint32_t> indices;
    const UIMesh& mesh = item.graphic->mesh();
    indices.clear();
    for (std::uint32_t i = 0; i < item.section->indexCount; ++i) {
        // Mesh indices count from the mesh's first vertex, so they are shifted: with firstVertex
        // 100, indices 0, 1, 2 become 100, 101, 102.
        indices.push_back(firstVertex + mesh.indices()[item.section->firstIndex + i]);
    }
    writer.SetTexture(item.texture);
    writer.AddIndices(indices.data(), indices.size());
}

void CanvasRenderPass::Draw(const Canvas& layer, GeometryWriter& writer) {
    // Bounds are compared in the layer's own plane, so the overlap test doesn't depend on where
    // the canvas stands in the world.
    const Matrix4x4 toLayer = layer.transform()->worldToLocalMatrix();
    std::vector<DrawItem> items;
    items.reserve(layer.layerGraphics_.size());
    for (std::size_t g = 0; g < layer.layerGraphics_.size(); ++g) {
        Graphic* graphic = layer.layerGraphics_[g];
        const UIMesh& mesh = graphic->mesh();
        const Matrix4x4 toLayerPlane = toLayer * graphic->drawMatrix_;
        for (const UIMesh::Section& section : mesh.sections()) {
            if (section.indexCount == 0) {
                continue;
            }
            // Untextured sections share the one white texture, which lets them match each other
            // when batching.
            const Texture2D* texture = section.texture ? section.texture : Texture2D::White().get();
            items.push_back({graphic, g, &section, texture, UIMaterialOf(*graphic),
                             LayerBounds(mesh, section, toLayerPlane)});
        }
    }
    constexpr std::uint32_t kNotWritten = UINT32_MAX;
    // One entry per graphic, since its sections may land in different batches: the first one
    // written stores the vertices and later ones only add indices.
    std::vector<std::uint32_t> firstVertex(layer.layerGraphics_.size(), kNotWritten);
    for (const Batch& batch : SortIntoBatches(items)) {
        writer.SetScissor(batch.clip);
        writer.SetMaterial(batch.material);
        for (const std::size_t index : batch.items) {
            const DrawItem& item = items[index];
            std::uint32_t& first = firstVertex[item.graphicIndex];
            if (first == kNotWritten) {
                first = WriteVertices(*item.graphic, writer);
            }
            WriteSection(item, first, writer);
        }
    }
    // Clears the clip and material so that geometry written after this layer doesn't inherit them.
    writer.SetScissor(std::nullopt);
    writer.SetMaterial(nullptr);
}

}  // namespace Engine
