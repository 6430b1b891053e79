/*
 * Builds the mesh of a partly filled nine-sliced sprite and tests touches against the sprite's
 * alpha. PopulateMesh draws a borderless sprite as one cut quad. For a bordered one, LayOutGrid
 * writes the grid lines to slicedVertices and slicedUVs, CellSpan places each cell along the fill,
 * and AddFilledQuad cuts it. With a preserved border, LayOutPreservedSpan has to run after
 * LayOutGrid and before the cells are drawn, because it moves lines already written. Both arrays
 * are scratch space, rewritten for each bordered mesh.
 */
#include "presentation/ui/SlicedFilledImage.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;

namespace {

// A fill below this draws nothing, for the whole image as for a single cell.
constexpr float MIN_FILL = 0.001f;

// Borders that together are longer than the rect are shrunk in proportion.
Vector4 AdjustedBorders(Vector4 border, const Rect& area) {
    // Axis 0 pairs x with z, axis 1 pairs y with w. Borders of 30 and 10 in a width of 20 get the
    // ratio 0.5 and become 15 and 5.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? area.width : area.height;
        const float combined = border[axis] + border[axis + 2];
        if (size < combined && combined != 0.0f) {
            const float ratio = size / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

}  // namespace

void SlicedFilledImage::SetFillAmount(float value) {
    // Clamped before Change compares, so setting 1.5 on a full bar causes no rebuild.
    Change(m_FillAmount, std::clamp(value, 0.0f, 1.0f));
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value) {
    // Sizes and borders are divided by pixelsPerUnit, so the multiplier must not reach zero.
    Change(m_PixelsPerUnitMultiplier, std::max(value, 0.01f));
}

float SlicedFilledImage::pixelsPerUnit() const {
    const Engine::Sprite* active = activeSprite().get();
    const Engine::Canvas* owner = canvas();
    const float reference = owner ? owner->rootCanvas()->referencePixelsPerUnit : 100.0f;
    const float own = active ? active->pixelsPerUnit() : 100.0f;
    // A sprite at 200 on a canvas at 100 with multiplier 2 gives 4, so a border of 40 pixels is 10
    // units wide.
    return own / std::max(reference, 1e-6f) * m_PixelsPerUnitMultiplier;
}

float SlicedFilledImage::preferredWidth() const {
    const Engine::Sprite* active = activeSprite().get();
    return active ? active->rect().width / pixelsPerUnit() : 0.0f;
}

float SlicedFilledImage::preferredHeight() const {
    const Engine::Sprite* active = activeSprite().get();
    return active ? active->rect().height / pixelsPerUnit() : 0.0f;
}

int SlicedFilledImage::FillAxis() const {
    return m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left ? 0 : 1;
}

void SlicedFilledImage::PopulateMesh(Engine::UIMesh& mesh) {
    if (m_FillAmount < MIN_FILL) {
        return;
    }
    const Engine::Sprite* active = activeSprite().get();
    mesh.SetTexture(active ? active->texture().get() : nullptr);
    const Rect area = rectTransform()->rect();
    const Rect uv = active ? active->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const Engine::Color32 tone(color());
    if (!active || !active->hasBorder()) {
        AddFilledQuad(mesh, area.min(), area.max(), uv.min(), uv.max(), m_FillAmount, tone);
        return;
    }
    // Only the positions use shrunken borders; the texture coordinates below keep the full ones,
    // so a squeezed corner still shows its whole picture.
    const Vector4 border = AdjustedBorders(active->border() / pixelsPerUnit(), area);
    Vector2 texel(0.0f);
    if (const Engine::Texture2D* texture = active->texture().get()) {
        texel = Vector2(1.0f / static_cast<float>(texture->width()),
                        1.0f / static_cast<float>(texture->height()));
    }
    LayOutGrid(area, border, uv, active->border() * Vector4(texel.x, texel.y, texel.x, texel.y));

    const int axis = FillAxis();
    const float lengthStart = axis == 0 ? area.xMin() : area.yMin();
    const float length = axis == 0 ? area.width : area.height;
    // A rect without length would divide by zero.
    const float inverseLength = length > 0.0f ? 1.0f / length : 1.0f;
    // The preserved grid already covers just the filled span, so its cells are drawn whole.
    if (m_PreserveBorder) {
        LayOutPreservedSpan(axis, border);
    }
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!m_FillCenter && column == 1 && row == 1) {
                continue;
            }
            float start = 0.0f;
            float end = 0.0f;
            CellSpan(column, row, lengthStart, inverseLength, start, end);
            // Skips cells beyond the fill and cells without length, such as those of a zero
            // border; the latter would also divide by zero below.
            if (start >= m_FillAmount || end <= start) {
                continue;
            }
            // With length 100, borders of 20 and a fill of 0.5 to the right, the first cell spans
            // 0 to 0.2 and gets 2.5, so it is drawn whole. The middle spans 0.2 to 0.8 and gets
            // 0.5, and the last starts at 0.8 and was skipped.
            AddFilledQuad(mesh, Vector2(slicedVertices[column].x, slicedVertices[row].y),
                          Vector2(slicedVertices[column + 1].x, slicedVertices[row + 1].y),
                          Vector2(slicedUVs[column].x, slicedUVs[row].y),
                          Vector2(slicedUVs[column + 1].x, slicedUVs[row + 1].y),
                          m_PreserveBorder ? 1.0f : (m_FillAmount - start) / (end - start), tone);
        }
    }
}

void SlicedFilledImage::LayOutGrid(const Rect& area, const Vector4& border, const Rect& uv,
                                   const Vector4& uvBorder) {
    // Each entry holds one x line and one y line; a cell takes x by its column and y by its row.
    slicedVertices[0] = area.min();
    slicedVertices[1] = area.min() + Vector2(border.x, border.y);
    slicedVertices[2] = area.max() - Vector2(border.z, border.w);
    slicedVertices[3] = area.max();
    slicedUVs[0] = uv.min();
    slicedUVs[1] = uv.min() + Vector2(uvBorder.x, uvBorder.y);
    slicedUVs[2] = uv.max() - Vector2(uvBorder.z, uvBorder.w);
    slicedUVs[3] = uv.max();
}

void SlicedFilledImage::LayOutPreservedSpan(int axis, const Vector4& border) {
    const float span = (slicedVertices[3][axis] - slicedVertices[0][axis]) * m_FillAmount;
    // A span shorter than both borders squeezes them in proportion: a fill never draws past its value.
    const float both = border[axis] + border[axis + 2];
    // For length 100 and borders of 20, a fill of 0.5 gives a span of 50 and lines at 0, 20, 30
    // and 50 from the low end. A fill of 0.2 gives a span of 20, so the borders halve to 10 and
    // the middle vanishes.
    const float squeeze = both > span ? span / both : 1.0f;
    const float lowBorder = border[axis] * squeeze;
    const float highBorder = border[axis + 2] * squeeze;
    const bool fromLow = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Up;
    if (fromLow) {
        const float start = slicedVertices[0][axis];
        slicedVertices[1][axis] = start + lowBorder;
        // The outer line moves first, as the inner one is measured back from it.
        slicedVertices[3][axis] = start + span;
        slicedVertices[2][axis] = slicedVertices[3][axis] - highBorder;
    } else {
        // For Left and Down the high edge stays put and the low one moves.
        const float start = slicedVertices[3][axis];
        slicedVertices[2][axis] = start - highBorder;
        slicedVertices[0][axis] = start - span;
        slicedVertices[1][axis] = slicedVertices[0][axis] + lowBorder;
    }
}

void SlicedFilledImage::CellSpan(int column, int row, float lengthStart, float inverseLength, float& start,
                                 float& end) const {
    const int axis = FillAxis();
    const int cell = axis == 0 ? column : row;
    const float low = (slicedVertices[cell][axis] - lengthStart) * inverseLength;
    const float high = (slicedVertices[cell + 1][axis] - lengthStart) * inverseLength;
    if (m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Up) {
        start = low;
        end = high;
    } else {
        // Mirrored, because these fills start at the high edge: a cell from 0 to 0.2 becomes 0.8
        // to 1 and is filled last.
        start = 1.0f - high;
        end = 1.0f - low;
    }
}

void SlicedFilledImage::AddFilledQuad(Engine::UIMesh& mesh, Vector2 min, Vector2 max, Vector2 uvMin,
                                      Vector2 uvMax, float fill, const Engine::Color32& color) const {
    if (fill < MIN_FILL) {
        return;
    }
    // A fill of 1 or more, which PopulateMesh passes for fully covered cells, leaves the quad
    // whole.
    if (fill < 1.0f) {
        const int axis = FillAxis();
        if (m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Up) {
            max[axis] = min[axis] + (max[axis] - min[axis]) * fill;
            // Texture coordinates are cut by the same fraction, so the picture is cropped and not
            // squashed.
            uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * fill;
        } else {
            min[axis] = max[axis] - (max[axis] - min[axis]) * fill;
            uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * fill;
        }
    }
    mesh.AddQuad(min, max, Rect::MinMaxRect(uvMin.x, uvMin.y, uvMax.x, uvMax.y), color);
}

bool SlicedFilledImage::IsRaycastLocationValid(const Vector2& localPoint) const {
    const Engine::Sprite* active = activeSprite().get();
    if (alphaHitTestMinimumThreshold <= 0.0f || !active || !active->texture()) {
        return true;
    }
    const Rect area = rectTransform()->rect();
    // The lower limit on the size keeps a collapsed rect from dividing by zero.
    const Vector2 t = (localPoint - area.min()) / glm::max(area.size(), Vector2(1e-6f));
    const Rect pixels = active->rect();
    const Engine::Texture2D& texture = *active->texture();
    // Adding pixels.x moves to the sprite's place within its texture. The clamp matters at the far
    // edge: at t.x 1, a sprite filling a 64-pixel texture gives 64, which becomes 63.
    const int x = std::clamp(static_cast<int>(pixels.x + t.x * pixels.width), 0, texture.width() - 1);
    const int y = std::clamp(static_cast<int>(pixels.y + t.y * pixels.height), 0, texture.height() - 1);
    // With a threshold of 0.5, alpha 128 (0.502) catches the touch and 127 (0.498) lets it
    // through.
    return static_cast<float>(texture.GetPixel(x, y).a) / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace Lumaris
