/*
 * Turns a string into textured quads for its rect and reports the size it would like to have.
 * Setters go through Change, so a value equal to the current one costs a comparison and nothing
 * more. PopulateMesh lays the text out and leaves the result in layout_, which layout() hands out.
 * The two CalculateLayoutInput methods measure apart from the mesh, and the height pass reads the
 * rect's width, so that width must be settled first.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Text::Text() : font_(Font::Get(FontStyle::Normal)), boldFont_(Font::Get(FontStyle::Bold)) {}

void Text::SetText(std::string value) {
    Change(text_, value);
}
void Text::SetFont(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold) {
    Change(font_, regular);
    // With no bold font given, the regular one fills both slots, so a bold font from an earlier
    // call never stays paired with a new regular one.
    Change(boldFont_, bold ? bold : regular);
}
void Text::SetFontSize(int value) {
    Change(fontSize_, value);
}
void Text::SetFontStyle(FontStyle value) {
    Change(fontStyle_, value);
}
void Text::SetAlignment(TextAnchor value) {
    Change(alignment_, value);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    Change(horizontalOverflow_, value);
}
void Text::SetVerticalOverflow(VerticalWrapMode value) {
    Change(verticalOverflow_, value);
}
void Text::SetLineSpacing(float value) {
    Change(lineSpacing_, value);
}
void Text::SetSupportRichText(bool value) {
    Change(richText_, value);
}
void Text::SetBestFit(bool enabled, int minSize, int maxSize) {
    Change(bestFit_, enabled);
    Change(bestFitMinSize_, minSize);
    Change(bestFitMaxSize_, maxSize);
}
void Text::SetResizeTextForBestFit(bool enabled) {
    Change(bestFit_, enabled);
}
void Text::SetResizeTextMinSize(int size) {
    Change(bestFitMinSize_, size);
}
void Text::SetResizeTextMaxSize(int size) {
    Change(bestFitMaxSize_, size);
}

TextSettings Text::Settings(const Vector2& size) const {
    TextSettings settings;
    settings.font = font_;
    settings.boldFont = boldFont_;
    settings.fontSize = static_cast<float>(fontSize_);
    settings.fontStyle = fontStyle_;
    settings.alignment = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = richText_;
    settings.bestFit = bestFit_;
    settings.bestFitMinSize = bestFitMinSize_;
    settings.bestFitMaxSize = bestFitMaxSize_;
    settings.color = color();
    settings.size = size;
    const Canvas* owner = canvas();
    // Text with no canvas above it is laid out at a pixel scale of 1.
    settings.pixelScale = owner ? owner->effectiveScaleFactor() : 1.0f;
    return settings;
}

const TextLayoutResult& Text::layout() {
    // Only PopulateMesh writes layout_, so the mesh is asked for before the result is returned.
    // The reference is to the member, so a later layout changes what it shows.
    mesh();
    return layout_;
}

void Text::PopulateMesh(UIMesh& mesh) {
    const Rect area = rectTransform()->rect();
    TextLayout::Layout(text_, Settings(area.size()), layout_);
    // Quads are relative to the rect's min corner. With a min of (-50, -10), a quad corner at (4,
    // 2) lands at (-46, -8).
    const Vector2 origin = area.min();
    for (const TextQuad& quad : layout_.quads) {
        mesh.SetTexture(quad.texture);
        mesh.AddQuad(origin + quad.min, origin + quad.max, quad.uv, quad.color);
    }
}

Vector2 Text::MeasurePreferred(float wrapWidth, Measurement& cache) const {
    if (cache.version == version_ && cache.wrapWidth == wrapWidth) {
        return cache.size;
    }
    TextSettings settings = Settings(Vector2(wrapWidth, 0.0f));
    // A width of zero or less means "do not wrap". Only this local copy of the settings is
    // switched to Overflow; the label keeps its own mode.
    if (wrapWidth <= 0.0f) {
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    cache = {version_, wrapWidth, TextLayout::PreferredSize(text_, settings)};
    return cache.size;
}

void Text::CalculateLayoutInputHorizontal() {
    preferredSize_.x = MeasurePreferred(0.0f, unwrapped_).x;
}

void Text::CalculateLayoutInputVertical() {
    // Heights are asked after widths are set, so wrapping follows the width the layout gave.
    const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
    const bool wraps = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // A wrapping label in a 200 wide rect is measured at 200; one that overflows is measured at 0,
    // as a text without wrapping.
    preferredSize_.y = MeasurePreferred(wraps ? width : 0.0f, wrapped_).y;
}

}  // namespace Engine
