/*
 * Draws a block of text in the world, anchored at its transform by the alignment. Collect picks a
 * pixel scale from the camera, has Refresh lay the text out again only if something relevant
 * changed, then sends the quads to the collector in runs that share a texture. Layout happens in
 * font units; unitScale() converts them to local space just before the transform is applied.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Window.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Decides whether the cached layout can be reused, so a setting that can vary and affects the
// quads has to be compared here. The wrap mode needs no check of its own because it follows from
// size.x.
bool SameLayout(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.alignment == b.alignment &&
           a.color == b.color && a.richText == b.richText && a.lineSpacing == b.lineSpacing &&
           a.size == b.size && a.pixelScale == b.pixelScale;
}

// Screen pixels per font pixel for the text at `distance` from the camera, rounded to a power of two so
// small camera moves do not lay the text out again.
float PixelScaleFor(const Camera& camera, float distance, float unitScale) {
    const float screenHeight = static_cast<float>(Window::size().y);
    const float viewHeight = camera.orthographic
                                 ? camera.orthographicSize * 2.0f
                                 : 2.0f * distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // A screen 1080 pixels high, a view 10 units high and a unit scale of 0.1 give 10.8, which
    // rounds to 8. The lower clamp below keeps log2 away from zero.
    const float scale = viewHeight > 0.0f ? screenHeight / viewHeight * unitScale : 1.0f;
    return std::exp2(std::round(std::log2(std::max(scale, 1e-3f))));
}

}  // namespace

TextMesh::TextMesh() {
    sharedMaterial()->shader = ShaderKind::Unlit;
}

TextSettings TextMesh::Settings(float pixelScale) const {
    TextSettings settings;
    settings.font = Font::Get(FontStyle::Normal);
    settings.boldFont = Font::Get(FontStyle::Bold);
    settings.fontSize = static_cast<float>(fontSize);
    settings.fontStyle = fontStyle;
    settings.alignment = alignment;
    settings.color = color;
    settings.richText = richText;
    settings.lineSpacing = lineSpacing;
    settings.horizontalOverflow = wrapWidth > 0.0f ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // Converts the wrap width to font units: 5 at a unit scale of 0.1 becomes 50. The height stays
    // 0 until Refresh has measured the text.
    settings.size = {wrapWidth > 0.0f ? wrapWidth / unitScale() : 0.0f, 0.0f};
    settings.pixelScale = pixelScale;
    return settings;
}

void TextMesh::Refresh(float pixelScale) {
    TextSettings settings = Settings(pixelScale);
    if (laidOutOnce_ && laidOutText_ == text && SameLayout(settings, laidOut_)) {
        return;
    }
    // The block is as wide as its widest line (or the wrap width) and as tall as its lines.
    const Vector2 preferred = TextLayout::PreferredSize(text, settings);
    // The second layout needs a real box: its width aligns the lines against each other, and its
    // height matches the text so no vertical space is left over.
    settings.size = {settings.size.x > 0.0f ? settings.size.x : preferred.x, preferred.y};
    TextLayout::Layout(text, settings, layout_);
    // Stores fresh settings rather than the ones with the measured box. The next comparison is
    // against fresh settings too, and a filled-in height would never match.
    laidOut_ = Settings(pixelScale);
    laidOutText_ = text;
    laidOutOnce_ = true;
}

const TextLayoutResult& TextMesh::layout() {
    // Reuses the last drawn scale so that a query between draws does not force another layout.
    Refresh(laidOutOnce_ ? laidOut_.pixelScale : 1.0f);
    return layout_;
}

Vector2 TextMesh::BlockOffset() const {
    const Vector2 size = layout_.preferredSize;
    // Relies on TextAnchor listing three rows of left, centre, right: MiddleRight is 5, so column
    // 2 and row 1 move the block by its full width and half its height.
    const int index = static_cast<int>(alignment);
    const float across[3] = {0.0f, 0.5f, 1.0f};
    const float down[3] = {1.0f, 0.5f, 0.0f};
    const float width = wrapWidth > 0.0f ? wrapWidth / unitScale() : size.x;
    return {-width * across[index % 3], -size.y * down[index / 3]};
}

// Describes the layout as last refreshed and does not refresh it, which is why Collect calls
// Refresh before testing visibility.
Bounds TextMesh::bounds() const {
    const Vector2 offset = BlockOffset();
    const Vector2 size = layout_.preferredSize;
    const float scale = unitScale();
    const Bounds local =
        Bounds::MinMax(Vector3(offset * scale, 0.0f), Vector3((offset + size) * scale, 0.0f));
    return local.Transformed(transform()->localToWorldMatrix());
}

void TextMesh::Collect(DrawCollector& collector) {
    const Vector3 position = transform()->position();
    // Depth along the view direction, clamped so that text beside or behind the camera still gives
    // a positive view height.
    const float distance =
        std::max(glm::dot(position - collector.cameraPosition(), collector.cameraForward()), 0.01f);
    Refresh(PixelScaleFor(collector.camera(), distance, unitScale()));
    const Color tint = tintColor();
    if (layout_.quads.empty() || tint.a <= 0.0f || !collector.IsVisible(bounds())) {
        return;
    }
    const Matrix4x4 model = transform()->localToWorldMatrix();
    const Vector2 offset = BlockOffset();
    const float scale = unitScale();
    const auto world = [&](float x, float y) {
        return Vector3(model * Vector4((Vector2(x, y) + offset) * scale, 0.0f, 1.0f));
    };
    std::size_t index = 0;
    while (index < layout_.quads.size()) {
        const Texture2D* texture = layout_.quads[index].texture;
        vertices_.clear();
        indices_.clear();
        // Only neighbouring quads are merged, which keeps their order: textures A, A, B, A give
        // three draws.
        for (; index < layout_.quads.size() && layout_.quads[index].texture == texture; ++index) {
            const TextQuad& quad = layout_.quads[index];
            // The tint is applied here and not in the layout, so changing it needs no new layout.
            const Color32 colour(quad.color.ToColor() * tint);
            const auto first = static_cast<std::uint32_t>(vertices_.size());
            vertices_.push_back({world(quad.min.x, quad.min.y), {quad.uv.xMin(), quad.uv.yMin()}, colour});
            vertices_.push_back({world(quad.max.x, quad.min.y), {quad.uv.xMax(), quad.uv.yMin()}, colour});
            vertices_.push_back({world(quad.max.x, quad.max.y), {quad.uv.xMax(), quad.uv.yMax()}, colour});
            vertices_.push_back({world(quad.min.x, quad.max.y), {quad.uv.xMin(), quad.uv.yMax()}, colour});
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        collector.AddGeometry(texture, vertices_, indices_, *this);
    }
}

}  // namespace Engine
