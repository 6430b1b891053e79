/*
 * Turns boxes, cylinders and spheres into flat polygons and appends them to one growing vertex and
 * index list. A shape method first stores its placement, colour and joint in members, then hands
 * corners in the shape's own space to AddFace, which reads those members for the vertices it adds.
 * The lists are not cleared between shapes, so several calls build up one mesh.
 */
#include "tools/model-gen/ShapeBuilder.h"

#include <cmath>

namespace ModelGen {

using Engine::Vector3;

// Needs at least three corners, the first three not on one line, because the normal comes from
// their cross product.
void ShapeBuilder::AddFace(const std::vector<Vector3>& corners) {
    std::vector<Vector3> placed;
    for (const Vector3& corner : corners) {
        placed.emplace_back(place_ * Engine::Vector4(corner, 1.0f));
    }
    // Taken from the placed corners, so the normal stays perpendicular to the face even when the
    // matrix scales unevenly. Its direction follows the corner order, so a mirroring matrix would
    // turn it inward.
    const Vector3 normal = glm::normalize(glm::cross(placed[1] - placed[0], placed[2] - placed[0]));
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vector3& position : placed) {
        vertices_.push_back({position, normal, color_, joint_});
    }
    // The fan shares the first corner: four corners starting at vertex 8 give triangles 8, 9, 10
    // and 8, 10, 11.
    for (std::uint32_t i = 1; i + 1 < placed.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void ShapeBuilder::AddBox(const Vector3& size, const Engine::Matrix4x4& place, const Engine::Color& color,
                          std::uint16_t joint) {
    place_ = place;
    color_ = color;
    joint_ = joint;
    const Vector3 h = size * 0.5f;
    const Vector3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                          {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    AddFace({c[0], c[3], c[2], c[1]});  // -Z
    AddFace({c[4], c[5], c[6], c[7]});  // +Z
    AddFace({c[0], c[4], c[7], c[3]});  // -X
    AddFace({c[1], c[2], c[6], c[5]});  // +X
    AddFace({c[3], c[7], c[6], c[2]});  // +Y
    AddFace({c[0], c[1], c[5], c[4]});  // -Y
}

void ShapeBuilder::AddCylinder(float diameter, float height, int sides, const Engine::Matrix4x4& place,
                               const Engine::Color& color, std::uint16_t joint) {
    place_ = place;
    color_ = color;
    joint_ = joint;
    const float radius = diameter * 0.5f;
    const float half = height * 0.5f;
    std::vector<Vector3> top;
    std::vector<Vector3> bottom;
    for (int i = 0; i < sides; ++i) {
        const float angle =
            2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(sides);
        // Negative sine for z makes the ring run counter-clockwise seen from +Y, which the top
        // face needs.
        top.emplace_back(radius * std::cos(angle), half, -radius * std::sin(angle));
        bottom.emplace_back(radius * std::cos(angle), -half, -radius * std::sin(angle));
    }
    AddFace(top);
    // Seen from below the same order runs clockwise, so the bottom is reversed to face outward.
    AddFace({bottom.rbegin(), bottom.rend()});
    for (std::size_t i = 0; i < top.size(); ++i) {
        // The last side joins back to corner 0: with six sides, 5 is followed by 0.
        const std::size_t next = (i + 1) % top.size();
        AddFace({bottom[i], bottom[next], top[next], top[i]});
    }
}

void ShapeBuilder::AddSphere(float diameter, int sides, const Engine::Matrix4x4& place,
                             const Engine::Color& color, std::uint16_t joint) {
    place_ = place;
    color_ = color;
    joint_ = joint;
    const float radius = diameter * 0.5f;
    // Polar angle spans half the azimuth's range, so half as many rings keep the faces roughly
    // square: 8 sides give 4 rings. At least 2 are needed to have both a top and a bottom cap.
    const int rings = std::max(2, sides / 2);
    const auto point = [&](int ring, int side) {
        const float polar = static_cast<float>(M_PI) * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth =
            2.0f * static_cast<float>(M_PI) * static_cast<float>(side) / static_cast<float>(sides);
        return Vector3(radius * std::sin(polar) * std::cos(azimuth), radius * std::cos(polar),
                       -radius * std::sin(polar) * std::sin(azimuth));
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const Vector3 a = point(ring, side);
            const Vector3 b = point(ring + 1, side);
            const Vector3 c = point(ring + 1, side + 1);
            const Vector3 d = point(ring, side + 1);
            // At the top pole a and d coincide, and at the bottom pole b and c do, so the caps are
            // triangles. A quad there would repeat a corner.
            if (ring == 0) {
                AddFace({a, b, c});
            } else if (ring == rings - 1) {
                AddFace({a, b, d});
            } else {
                AddFace({a, b, c, d});
            }
        }
    }
}

}  // namespace ModelGen
