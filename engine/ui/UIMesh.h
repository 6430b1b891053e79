#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Texture2D;

// Triangles of one graphic in its rect's local space, split into runs that share a texture.
class UIMesh {
public:
    struct Section {
        const Texture2D* texture = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    // Triangles added from now on sample `texture` (null: white).
    void SetTexture(const Texture2D* texture);

    std::uint32_t AddVertex(const Vector2& position, const Vector2& uv, const Color32& color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // An axis-aligned quad; `uv` maps its corners the same way round.
    void AddQuad(const Vector2& min, const Vector2& max, const Rect& uv, const Color32& color);

    const std::vector<GeometryVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Section>& sections() const { return sections_; }
    bool empty() const { return indices_.empty(); }
    int quadCount() const { return static_cast<int>(indices_.size() / 6); }

private:
    Section& CurrentSection();

    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Section> sections_;
    const Texture2D* texture_ = nullptr;
};

}  // namespace Engine
