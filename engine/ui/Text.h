/*
 * Keeps a label's values behind a change counter, so that measuring is repeated only after a value
 * or the wrap width differs. Change raises the counter and also marks the vertices dirty, which
 * covers the drawn side. Colour belongs to Graphic and does not touch the counter, so recolouring
 * a label leaves its measurements in place.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// A label laid out in its rect by TextLayout: DejaVu Sans (and Bold for <b> and the bold style),
// alignment, wrapping, overflow, best fit, rich-text colours and inline <sprite name=X> glyphs.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold = nullptr);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    bool resizeTextForBestFit() const { return bestFit_; }
    int resizeTextMinSize() const { return bestFitMinSize_; }
    int resizeTextMaxSize() const { return bestFitMaxSize_; }
    void SetBestFit(bool enabled, int minSize, int maxSize);
    void SetResizeTextForBestFit(bool enabled);
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);

    // The layout drawn for the current rect and values.
    const TextLayoutResult& layout();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Both sizes are what the last CalculateLayoutInput calls stored, and 0 before the first;
    // reading them measures nothing.
    float preferredWidth() const override { return preferredSize_.x; }
    float preferredHeight() const override { return preferredSize_.y; }

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    // A new field that affects layout should be set through here, or the cached measurements and
    // the mesh go on showing the old value. Fonts are compared as pointers, not by content.
    template <typename T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            ++version_;
            SetVerticesDirty();
        }
    }
    // A measurement kept until the values or the wrap width change.
    struct Measurement {
        // The counter starts at 0 and counts up, so -1 makes the first lookup miss.
        int version = -1;
        float wrapWidth = -1.0f;
        Vector2 size{0.0f};
    };
    // The size is a parameter because measuring passes a wrap width with no height, while drawing
    // passes the real rect.
    TextSettings Settings(const Vector2& size) const;
    // Const because the result goes into the slot the caller hands over, not into a member named
    // here.
    Vector2 MeasurePreferred(float wrapWidth, Measurement& cache) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    std::shared_ptr<Font> boldFont_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestFitMinSize_ = 10;
    int bestFitMaxSize_ = 40;
    TextLayoutResult layout_;
    Vector2 preferredSize_{0.0f};
    int version_ = 0;
    // Two slots, because the width pass measures at 0 and the height pass usually at the rect's
    // width. Sharing one would make the passes evict each other's result on each layout.
    Measurement unwrapped_;
    Measurement wrapped_;
};

}  // namespace Engine
