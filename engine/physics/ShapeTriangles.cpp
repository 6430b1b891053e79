/*
 * Builds closed triangle meshes for a box and a capsule around the origin and appends them to the
 * caller's arrays. The box is six separate faces; the capsule is a stack of rings joined by bands
 * of triangles, made along Y and then turned onto the requested axis. Each call counts its indices
 * from zero, so a caller that adds to filled arrays must offset the new indices itself.
 */
#include "engine/physics/ShapeTriangles.h"

#include <cmath>
#include <numbers>

namespace Engine::ShapeTriangles {
namespace {

constexpr int kSegments = 12;
constexpr int kCapRings = 3;

Vector3 Axis(int index) {
    Vector3 axis(0.0f);
    axis[index % 3] = 1.0f;
    return axis;
}

// Moves a point given along Y (the lathe axis) onto the requested axis, keeping the winding.
Vector3 OntoAxis(const Vector3& p, int axis) {
    // Both cases shift the coordinates cyclically, which is a rotation; swapping just two would
    // mirror the mesh and turn its triangles inside out. For axis 0, (1, 5, 2) becomes (5, 2, 1).
    switch (axis) {
        case 0:
            return {p.y, p.z, p.x};
        case 2:
            return {p.z, p.x, p.y};
        default:
            return p;
    }
}

}  // namespace

void AppendBox(const Vector3& halfExtents, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    int first = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 normal = Axis(axis) * sign;
            Vector3 u = Axis(axis + 1);
            Vector3 v = Axis(axis + 2);
            // u cross v points along the positive axis, so the opposite face needs them swapped to
            // wind outwards.
            if (sign < 0.0f) {
                std::swap(u, v);
            }
            const Vector3 c = normal * halfExtents;
            u *= halfExtents;
            v *= halfExtents;
            vertices.push_back(c - u - v);
            vertices.push_back(c + u - v);
            vertices.push_back(c + u + v);
            vertices.push_back(c - u + v);
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(first + corner);
            }
            first += 4;
        }
    }
}

void AppendCapsule(float radius, float cylinderHalfHeight, int axis, std::vector<Vector3>& vertices,
                   std::vector<int>& indices) {
    // Rings from the bottom pole to the top pole: a hemisphere below the cylinder, one above.
    struct Ring {
        float y;
        float r;
    };
    std::vector<Ring> rings;
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    // Gives rings at -90, -60, -30 and 0 degrees; the next loop adds 0, 30, 60 and 90. The band
    // between the two rings at 0 degrees is the cylinder wall, which has no area for a sphere.
    for (int i = 0; i <= kCapRings; ++i) {
        const float angle = -quarter + quarter * static_cast<float>(i) / kCapRings;
        rings.push_back({-cylinderHalfHeight + radius * std::sin(angle), radius * std::cos(angle)});
    }
    for (int i = 0; i <= kCapRings; ++i) {
        const float angle = quarter * static_cast<float>(i) / kCapRings;
        rings.push_back({cylinderHalfHeight + radius * std::sin(angle), radius * std::cos(angle)});
    }
    for (const Ring& ring : rings) {
        for (int k = 0; k < kSegments; ++k) {
            const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kSegments;
            vertices.push_back(OntoAxis({ring.r * std::cos(phi), ring.y, ring.r * std::sin(phi)}, axis));
        }
    }
    // Wrapping k joins the last segment to the first: at(2, 12) is 24, the same as at(2, 0).
    const auto at = [](int ring, int k) { return ring * kSegments + (k % kSegments); };
    for (int i = 0; i + 1 < static_cast<int>(rings.size()); ++i) {
        for (int k = 0; k < kSegments; ++k) {
            for (int index :
                 {at(i, k), at(i + 1, k), at(i, k + 1), at(i, k + 1), at(i + 1, k), at(i + 1, k + 1)}) {
                indices.push_back(index);
            }
        }
    }
}

}  // namespace Engine::ShapeTriangles
