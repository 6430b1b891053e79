/*
 * Generates vertices, normals, texture coordinates and triangle indices for seven primitive shapes
 * and moves them into a mesh. Build picks a shape function, which fills a Builder through Grid,
 * Disc or direct calls, and Store then hands the arrays over. Shape functions need not care about
 * winding, because each triangle passes through Builder::Triangle, which turns it to agree with
 * its vertices' normals. Correct normals are therefore what a new shape must supply. Positions are
 * repeated where normals or texture coordinates differ, as at a cube's edges or a cylinder's seam.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// 24 segments go round a full circle and 16 rings lead from pole to pole. kRings has to stay even,
// since BuildStretchedSphere takes kRings / 2 as the equator.
constexpr int kSegments = 24;
constexpr int kRings = 16;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The first three arrays run in parallel, one entry per vertex, and triangles holds indices into
// them. Appending vertices through Add keeps their lengths equal.
struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& texture) {
        positions.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    // Adds a triangle wound to face along its vertices' normals, whatever order it was given in.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // A negative dot product means the face points against its normals, and swapping two
        // corners reverses it. A triangle without area gives 0 and keeps its order.
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) {
            std::swap(b, c);
        }
        triangles.insert(triangles.end(), {a, b, c});
    }

    // The corners must follow the outline in either direction, as both triangles share the
    // diagonal from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A grid of (rows + 1) x (columns + 1) vertices from `point(u, v)`, u and v in 0..1.
    template <typename Point>
    void Grid(int rows, int columns, Point point) {
        // Indices start from what the builder already holds, so a grid can be added after other
        // geometry.
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vector2 texture(static_cast<float>(column) / static_cast<float>(columns),
                                      static_cast<float>(row) / static_cast<float>(rows));
                const auto [position, normal] = point(texture.x, texture.y);
                Add(position, normal, texture);
            }
        }
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(rows); ++row) {
            for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(columns); ++column) {
                const std::uint32_t corner = first + row * stride + column;
                // A cell is dropped only when its edges in both rows have collapsed. With one
                // collapsed edge, as at the cone's tip, the quad stays: one triangle forms the
                // side and the other has no area.
                const bool degenerate =
                    glm::length(positions[corner] - positions[corner + 1]) < 1e-6f &&
                    glm::length(positions[corner + stride] - positions[corner + stride + 1]) < 1e-6f;
                if (!degenerate) {
                    Quad(corner, corner + 1, corner + stride + 1, corner + stride);
                }
            }
        }
    }

    void Disc(float y, float radius, const Vector3& normal) {
        const std::uint32_t center = Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
        const std::uint32_t first = center + 1;
        // The rim gets 25 vertices, the last in the place of the first, so triangle i can use
        // first + i and first + i + 1 without wrapping round.
        for (int i = 0; i <= kSegments; ++i) {
            const float angle = kTwoPi * static_cast<float>(i) / kSegments;
            const Vector2 direction(std::cos(angle), std::sin(angle));
            Add({direction.x * radius, y, direction.y * radius}, normal, direction * 0.5f + 0.5f);
        }
        for (std::uint32_t i = 0; i < kSegments; ++i) {
            Triangle(center, first + i, first + i + 1);
        }
    }

    // Moves the arrays out, so the builder must not be used again afterwards.
    void Store(Mesh& mesh) {
        mesh.SetVertices(std::move(positions));
        mesh.SetNormals(std::move(normals));
        mesh.SetUVs(std::move(uv));
        mesh.SetTriangles(std::move(triangles));
    }
};

struct PointNormal {
    Vector3 position;
    Vector3 normal;
};

Vector3 Around(float u, float radius, float y) {
    const float angle = kTwoPi * u;
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

void BuildCube(Builder& builder) {
    const Vector3 axes[3] = {Vectors::right, Vectors::up, Vectors::forward};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * sign;
            const Vector3 tangent = axes[(axis + 1) % 3];
            // The tangent is the next axis in the cycle, so it is at right angles to the normal
            // and the cross product has unit length. Each face adds its own four vertices, 24 in
            // all, which keeps the normals flat.
            const Vector3 bitangent = glm::cross(normal, tangent);
            const Vector3 center = normal * 0.5f;
            const std::uint32_t a = builder.Add(center - (tangent + bitangent) * 0.5f, normal, {0, 0});
            const std::uint32_t b = builder.Add(center + (tangent - bitangent) * 0.5f, normal, {1, 0});
            const std::uint32_t c = builder.Add(center + (tangent + bitangent) * 0.5f, normal, {1, 1});
            const std::uint32_t d = builder.Add(center - (tangent - bitangent) * 0.5f, normal, {0, 1});
            builder.Quad(a, b, c, d);
        }
    }
}

// A sphere of radius 0.5 whose lower and upper halves are moved apart by `stretch` (a capsule when > 0).
void BuildStretchedSphere(Builder& builder, float stretch) {
    const int half = kRings / 2;
    const auto ring = [&](int index, bool upper) {
        // Ring 0 is the lower pole at -pi/2, ring 8 the equator at 0 and ring 16 the upper pole at
        // pi/2.
        const float latitude = std::numbers::pi_v<float> * (static_cast<float>(index) / kRings - 0.5f);
        return std::pair{latitude, upper ? stretch * 0.5f : -stretch * 0.5f};
    };
    const auto first = static_cast<std::uint32_t>(builder.positions.size());
    // The equator is written twice, once per half, giving 18 rows for 17 rings: row 8 is ring 8
    // shifted down and row 9 is ring 8 shifted up. The band between them is the capsule's straight
    // side. With a stretch of 1 it runs from y = -0.5 to 0.5, and the whole shape from -1 to 1.
    for (int index = 0; index <= kRings + 1; ++index) {
        const bool upper = index > half;
        const auto [latitude, shift] = ring(upper ? index - 1 : index, upper);
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const Vector3 normal = Around(u, std::cos(latitude), std::sin(latitude));
            builder.Add(normal * 0.5f + Vector3(0.0f, shift, 0.0f), normal,
                        {u, static_cast<float>(index) / (kRings + 1)});
        }
    }
    const std::uint32_t stride = kSegments + 1;
    for (std::uint32_t index = 0; index <= kRings; ++index) {
        for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
            const std::uint32_t corner = first + index * stride + segment;
            // At a pole a whole row shares one position, so one triangle per segment is enough
            // there.
            if (index == 0) {
                builder.Triangle(corner, corner + stride + 1, corner + stride);
            } else if (index == kRings) {
                builder.Triangle(corner, corner + 1, corner + stride);
            } else {
                builder.Quad(corner, corner + 1, corner + stride + 1, corner + stride);
            }
        }
    }
}

// Radius 0.5 and height 2, as v * 2 - 1 runs from -1 to 1. The caps add their own rim vertices,
// which keeps the edge between side and cap sharp.
void BuildCylinder(Builder& builder) {
    builder.Grid(1, kSegments, [](float u, float v) {
        const Vector3 normal = Around(u, 1.0f, 0.0f);
        return PointNormal{normal * 0.5f + Vector3(0.0f, v * 2.0f - 1.0f, 0.0f), normal};
    });
    builder.Disc(1.0f, 0.5f, Vectors::up);
    builder.Disc(-1.0f, 0.5f, Vectors::down);
}

void BuildCone(Builder& builder) {
    // Slope of the side: the normal leans up by atan(radius / height).
    const float lean = 0.5f;
    builder.Grid(1, kSegments, [lean](float u, float v) {
        const Vector3 normal = glm::normalize(Around(u, 1.0f, lean));
        return PointNormal{Around(u, 0.5f * (1.0f - v), v - 0.5f), normal};
    });
    builder.Disc(-0.5f, 0.5f, Vectors::down);
}

// 10 by 10 units in cells of one unit, centred on the origin: 121 vertices and 200 triangles.
void BuildPlane(Builder& builder) {
    builder.Grid(10, 10, [](float u, float v) {
        return PointNormal{{(u - 0.5f) * 10.0f, 0.0f, (v - 0.5f) * 10.0f}, Vectors::up};
    });
}

void BuildQuad(Builder& builder) {
    builder.Grid(1, 1, [](float u, float v) {
        return PointNormal{{u - 0.5f, v - 0.5f, 0.0f}, Vectors::back};
    });
}

}  // namespace

void PrimitiveMeshes::Build(PrimitiveType type, Mesh& mesh) {
    Builder builder;
    switch (type) {
        case PrimitiveType::Cube:
            BuildCube(builder);
            break;
        case PrimitiveType::Sphere:
            BuildStretchedSphere(builder, 0.0f);
            break;
        case PrimitiveType::Capsule:
            BuildStretchedSphere(builder, 1.0f);
            break;
        case PrimitiveType::Cylinder:
            BuildCylinder(builder);
            break;
        case PrimitiveType::Cone:
            BuildCone(builder);
            break;
        case PrimitiveType::Plane:
            BuildPlane(builder);
            break;
        case PrimitiveType::Quad:
            BuildQuad(builder);
            break;
    }
    builder.Store(mesh);
}

}  // namespace Engine
