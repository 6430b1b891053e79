#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/reflect/EnumValues.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

// How a line's ribbon is turned: toward the camera, or lying flat with its face up.
enum class LineAlignment { View = 0, Flat = 1 };
IRONPACT_ENUM(LineAlignment, View, Flat)

// How the texture runs along the line: stretched once over its length, or repeated once per world unit.
enum class LineTextureMode { Stretch = 0, Tile = 1 };
IRONPACT_ENUM(LineTextureMode, Stretch, Tile)

// A ribbon through a list of points, coloured from startColor to endColor (or by a gradient) and tinted
// by the material's colour and _Alpha (property block first). `tileSprite` names a sprite drawn as the
// texture instead of the material's (a pattern for the Tile mode).
class LineRenderer : public RendererComponent {
public:
    LineRenderer() = default;

    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    std::string tileSprite;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    std::optional<Gradient> colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    Vector3 WorldPoint(std::size_t index) const;
    const Texture2D* DrawnTexture() const;

    std::vector<Vector3> positions_;
    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
