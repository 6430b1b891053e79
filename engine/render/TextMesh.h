#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/TextLayout.h"

namespace Engine {

// Text in the world, in its transform's XY plane (read from -Z). One em is fontSize x characterSize / 10
// world units; the alignment also says which point of the text block sits on the transform's origin.
// Colour is multiplied by the material's tint (property block first).
class TextMesh : public RendererComponent {
public:
    TextMesh();

    std::string text;
    int fontSize = 10;
    float characterSize = 1.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white;
    bool richText = true;
    float lineSpacing = 1.0f;
    float wrapWidth = 0.0f;  // world units; 0 keeps each line whole

    // The layout of the current values (what is drawn), in font pixels.
    const TextLayoutResult& layout();
    // World units per font pixel.
    float unitScale() const { return characterSize * 0.1f; }

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    TextSettings Settings(float pixelScale) const;
    void Refresh(float pixelScale);
    Vector2 BlockOffset() const;

    TextLayoutResult layout_;
    TextSettings laidOut_;
    std::string laidOutText_;
    bool laidOutOnce_ = false;
    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
