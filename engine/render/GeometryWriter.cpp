#include "engine/render/GeometryWriter.h"

namespace Engine {

GeometryBatch& GeometryWriter::CurrentBatch() {
    if (!pass_.commands.empty() && pass_.commands.back().kind == DrawCommand::Kind::Geometry) {
        GeometryBatch& last = frame_.geometryBatches[pass_.commands.back().index];
        const bool contiguous = last.firstIndex + last.indexCount == frame_.indices.size();
        if (contiguous && last.texture == texture_ && last.material == material_ &&
            last.scissor == scissor_ && last.depthTest == depthTest_) {
            return last;
        }
    }
    GeometryBatch batch;
    batch.texture = texture_;
    batch.material = material_;
    batch.scissor = scissor_;
    batch.depthTest = depthTest_;
    batch.firstIndex = static_cast<std::uint32_t>(frame_.indices.size());
    pass_.commands.push_back(
        {DrawCommand::Kind::Geometry, static_cast<std::uint32_t>(frame_.geometryBatches.size())});
    frame_.geometryBatches.push_back(batch);
    return frame_.geometryBatches.back();
}

std::uint32_t GeometryWriter::AddVertex(const GeometryVertex& vertex) {
    frame_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(frame_.vertices.size() - 1);
}

std::uint32_t GeometryWriter::ReserveVertices(std::size_t count) {
    const auto first = static_cast<std::uint32_t>(frame_.vertices.size());
    frame_.vertices.resize(frame_.vertices.size() + count);
    return first;
}

void GeometryWriter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::uint32_t triangle[3] = {a, b, c};
    AddIndices(triangle, 3);
}

void GeometryWriter::AddQuad(const GeometryVertex& a, const GeometryVertex& b, const GeometryVertex& c,
                             const GeometryVertex& d) {
    const auto first = static_cast<std::uint32_t>(frame_.vertices.size());
    frame_.vertices.insert(frame_.vertices.end(), {a, b, c, d});
    const std::uint32_t quad[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
    AddIndices(quad, 6);
}

void GeometryWriter::AddMesh(const std::vector<GeometryVertex>& vertices,
                             const std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(frame_.vertices.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    GeometryBatch& batch = CurrentBatch();
    for (std::uint32_t index : indices) {
        frame_.indices.push_back(first + index);
    }
    batch.indexCount += static_cast<std::uint32_t>(indices.size());
}

void GeometryWriter::AddIndices(const std::uint32_t* indices, std::size_t count) {
    GeometryBatch& batch = CurrentBatch();
    frame_.indices.insert(frame_.indices.end(), indices, indices + count);
    batch.indexCount += static_cast<std::uint32_t>(count);
}

}  // namespace Engine
