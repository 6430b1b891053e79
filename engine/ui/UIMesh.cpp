/*
 * Gathers a graphic's triangles into one vertex list and one index list, cut into sections
 * wherever the texture changes.
 */
#include "engine/ui/UIMesh.h"

namespace Engine {

void UIMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    sections_.clear();
    texture_ = nullptr;
}

void UIMesh::SetTexture(const Texture2D* texture) {
    texture_ = texture;
}

UIMesh::Section& UIMesh::CurrentSection() {
    // A section opens with its first triangle, so SetTexture alone never leaves an empty one. Only
    // the last section is compared: textures A, B, A give three sections.
    if (sections_.empty() || sections_.back().texture != texture_) {
        sections_.push_back({texture_, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    return sections_.back();
}

std::uint32_t UIMesh::AddVertex(const Vector2& position, const Vector2& uv, const Color32& color) {
    vertices_.push_back({Vector3(position, 0.0f), uv, color});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void UIMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Must come before the insert, because a new section takes the current index count as its
    // firstIndex.
    Section& section = CurrentSection();
    indices_.insert(indices_.end(), {a, b, c});
    section.indexCount += 3;
}

void UIMesh::AddQuad(const Vector2& min, const Vector2& max, const Rect& uv, const Color32& color) {
    const std::uint32_t a = AddVertex(min, uv.min(), color);
    const std::uint32_t b = AddVertex({min.x, max.y}, {uv.xMin(), uv.yMax()}, color);
    const std::uint32_t c = AddVertex(max, uv.max(), color);
    const std::uint32_t d = AddVertex({max.x, min.y}, {uv.xMax(), uv.yMin()}, color);
    // Both triangles share the diagonal from min to max: four vertices, six indices.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace Engine
