/*
 * Builds the mesh of a sprite or plain coloured rect and answers layout and raycast questions
 * about it. The setters go through Change, which marks the vertices dirty only when a value
 * differs; PopulateMesh later reads the fields and picks a plain quad, nine slices or a partial
 * fill, leaving the vertex work to ImageGeometry. The override sprite, when set, replaces the
 * normal one in drawing, sizing and hit tests alike, because they all go through activeSprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Fill amounts below this produce no geometry.
constexpr float kNothingDrawn = 0.001f;

// Radial90 and Radial180: the corner or edge midpoint swept round and the start of its angle range.
struct RadialFrame {
    // Angles are in degrees, counter-clockwise from the positive x axis; the sweep covers
    // rangeStart to rangeStart + range.
    Vector2 center;
    float rangeStart;
    float range;
};

// Picks the pivot and angle range that cover the whole rect from the given origin. Bottom left,
// for example, turns about the rect's minimum from 0 (along the bottom edge) to 90 (up the left
// edge). An unknown origin falls back to bottom left or bottom for the partial methods, and is
// clamped to 0..3 for Radial360.
RadialFrame FrameFor(Image::FillMethod method, int origin, const Rect& area) {
    const Vector2 min = area.min();
    const Vector2 max = area.max();
    const Vector2 mid = area.center();
    if (method == Image::FillMethod::Radial90) {
        switch (origin) {
            case 1:  // top left
                return {{min.x, max.y}, -90.0f, 90.0f};
            case 2:  // top right
                return {max, 180.0f, 90.0f};
            case 3:  // bottom right
                return {{max.x, min.y}, 90.0f, 90.0f};
            default:  // bottom left
                return {min, 0.0f, 90.0f};
        }
    }
    if (method == Image::FillMethod::Radial180) {
        switch (origin) {
            case 1:  // left
                return {{min.x, mid.y}, -90.0f, 180.0f};
            case 2:  // top
                return {{mid.x, max.y}, 180.0f, 180.0f};
            case 3:  // right
                return {{max.x, mid.y}, 90.0f, 180.0f};
            default:  // bottom
                return {{mid.x, min.y}, 0.0f, 180.0f};
        }
    }
    static constexpr float kStarts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    return {mid, kStarts[std::clamp(origin, 0, 3)], 360.0f};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    // Sprites are compared by pointer, so setting the same sprite again does not rebuild the mesh.
    Change(sprite_, value);
}
void Image::SetOverrideSprite(std::shared_ptr<Sprite> value) {
    Change(overrideSprite_, value);
}
void Image::SetType(Type value) {
    Change(type_, value);
}
void Image::SetPreserveAspect(bool value) {
    Change(preserveAspect_, value);
}
void Image::SetFillCenter(bool value) {
    Change(fillCenter_, value);
}
void Image::SetFillMethod(FillMethod value) {
    Change(fillMethod_, value);
}
void Image::SetFillOrigin(int value) {
    Change(fillOrigin_, value);
}
void Image::SetFillClockwise(bool value) {
    Change(fillClockwise_, value);
}
void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    Change(fillAmount_, std::clamp(value, 0.0f, 1.0f));
}
void Image::SetPixelsPerUnitMultiplier(float value) {
    // Kept above zero because sizes are divided by pixelsPerUnit.
    Change(pixelsPerUnitMultiplier_, std::max(value, 0.01f));
}

float Image::pixelsPerUnit() const {
    const Sprite* active = activeSprite().get();
    const Canvas* owner = canvas();
    const float reference = owner ? owner->rootCanvas()->referencePixelsPerUnit : 100.0f;
    const float own = active ? active->pixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels take 32
    // rect units. Without a sprite or canvas, 100 stands in for the absent value.
    return own / std::max(reference, 1e-6f) * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
    if (const Sprite* active = activeSprite().get(); active && rectTransform()) {
        RectTransform& rect = *rectTransform();
        // The anchors are brought together first, so that the size delta alone gives the width and
        // height.
        rect.SetAnchorMax(rect.anchorMin());
        rect.SetSizeDelta(active->rect().size() / pixelsPerUnit());
    }
}

float Image::preferredWidth() const {
    const Sprite* active = activeSprite().get();
    if (!active) {
        // 0 is an actual answer to the layout, unlike the negative values that mean no opinion.
        return 0.0f;
    }
    // The middle of a sliced sprite stretches, so only the left (x) and right (z) borders need
    // room: 12 + 12 pixels at 2 pixels per unit ask for 12 units.
    if (type_ == Type::Sliced) {
        return (active->border().x + active->border().z) / pixelsPerUnit();
    }
    return active->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* active = activeSprite().get();
    if (!active) {
        return 0.0f;
    }
    // As for the width, with the bottom (y) and top (w) borders.
    if (type_ == Type::Sliced) {
        return (active->border().y + active->border().w) / pixelsPerUnit();
    }
    return active->rect().height / pixelsPerUnit();
}

Rect Image::DrawingRect(const Rect& area) const {
    const Sprite* active = activeSprite().get();
    // The height test also protects the division below.
    if (!preserveAspect_ || !active || active->rect().height <= 0.0f) {
        return area;
    }
    return ImageGeometry::FitAspect(area, active->rect().width / active->rect().height,
                                    rectTransform()->pivot());
}

void Image::PopulateMesh(UIMesh& mesh) {
    const Sprite* active = activeSprite().get();
    mesh.SetTexture(active ? active->texture().get() : nullptr);
    const Rect area = rectTransform()->rect();
    const Rect uv = active ? active->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const Color32 tone(color());
    switch (type_) {
        case Type::Sliced:
            // Sliced gets the full rect rather than DrawingRect, so preserveAspect has no effect
            // on it.
            PopulateSliced(mesh, area, uv, tone);
            break;
        case Type::Filled:
            PopulateFilled(mesh, DrawingRect(area), uv, tone);
            break;
        case Type::Simple: {
            const Rect drawn = DrawingRect(area);
            mesh.AddQuad(drawn.min(), drawn.max(), uv, tone);
            break;
        }
    }
}

void Image::PopulateSliced(UIMesh& mesh, const Rect& area, const Rect& uv, const Color32& color) const {
    const Sprite* active = activeSprite().get();
    if (!active || !active->hasBorder()) {
        mesh.AddQuad(area.min(), area.max(), uv, color);
        return;
    }
    // The same border is needed in two measures: rect units for positions and texture fractions
    // for UVs. A 16-pixel border on a 128-pixel texture at 2 pixels per unit is 8 units wide and
    // covers 0.125 of the texture.
    const Vector4 border = active->border() / pixelsPerUnit();
    const Vector2 texel = active->texture() ? Vector2(1.0f / static_cast<float>(active->texture()->width()),
                                                      1.0f / static_cast<float>(active->texture()->height()))
                                            : Vector2(0.0f);
    const Vector4 uvBorder = active->border() * Vector4(texel.x, texel.y, texel.x, texel.y);
    ImageGeometry::Sliced(mesh, area, uv, border, uvBorder, fillCenter_, color);
}

void Image::PopulateFilled(UIMesh& mesh, const Rect& area, const Rect& uv, const Color32& color) const {
    if (fillAmount_ < kNothingDrawn) {
        return;
    }
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            // Any origin other than Right fills from the left; likewise below, any other than Top
            // fills from the bottom.
            ImageGeometry::LinearFill(mesh, area, uv, 0, fillOrigin_ == Right, fillAmount_, color);
            break;
        case FillMethod::Vertical:
            ImageGeometry::LinearFill(mesh, area, uv, 1, fillOrigin_ == Top, fillAmount_, color);
            break;
        default:
            PopulateRadial(mesh, area, uv, color);
            break;
    }
}

void Image::PopulateRadial(UIMesh& mesh, const Rect& area, const Rect& uv, const Color32& color) const {
    // A complete quarter or half sweep covers the whole rect, so one quad does the same job as the
    // fan.
    if (fillAmount_ >= 1.0f && fillMethod_ != FillMethod::Radial360) {
        mesh.AddQuad(area.min(), area.max(), uv, color);
        return;
    }
    const RadialFrame frame = FrameFor(fillMethod_, fillOrigin_, area);
    // Clockwise starts at the far end of the range (angles grow counter-clockwise).
    const float start = fillMethod_ == FillMethod::Radial360 || !fillClockwise_
                            ? frame.rangeStart
                            : frame.rangeStart + frame.range;
    // A half-filled Radial90 from the bottom left runs from 90 down to 45 when clockwise, and from
    // 0 up to 45 otherwise.
    const float sweep = frame.range * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
    ImageGeometry::RadialFill(mesh, area, uv, frame.center, start, sweep, color);
}

bool Image::IsRaycastLocationValid(const Vector2& localPoint) const {
    const Sprite* active = activeSprite().get();
    // A threshold of 0, or nothing to sample, makes the whole rect hittable.
    if (alphaHitTestMinimumThreshold <= 0.0f || !active || !active->texture()) {
        return true;
    }
    const Rect area = rectTransform()->rect();
    // Position within the rect as a 0..1 fraction; the tiny minimum size avoids dividing by zero.
    const Vector2 t = (localPoint - area.min()) / glm::max(area.size(), Vector2(1e-6f));
    const Rect pixels = active->rect();
    // Clamping matters at the far edge, where a fraction of 1 could index one pixel past the
    // texture.
    const int x =
        std::clamp(static_cast<int>(pixels.x + t.x * pixels.width), 0, active->texture()->width() - 1);
    const int y =
        std::clamp(static_cast<int>(pixels.y + t.y * pixels.height), 0, active->texture()->height() - 1);
    // Alpha is stored as 0..255: a value of 128 becomes about 0.502 and passes a threshold of 0.5.
    return static_cast<float>(active->texture()->GetPixel(x, y).a) / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace Engine
