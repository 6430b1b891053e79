/*
 * Checks mesh data without a window or a world: the size and winding of the built-in primitives,
 * validation of triangle indices, recalculated normals, the version counter and the protection of
 * shared primitives. One parameterised test covers the primitives; the others build small meshes
 * by hand. There the vertices are set before the triangles, because indices are checked against
 * them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Engine {
namespace {

struct PrimitiveCase {
    PrimitiveType type;
    Vector3 size;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasItsSizeAndEveryTriangleFacesOutward) {
    const auto mesh = Mesh::GetPrimitive(GetParam().type);
    const Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4f);
    const auto& vertices = mesh->vertices();
    const auto& normals = mesh->normals();
    const auto& triangles = mesh->triangles();
    ASSERT_EQ(triangles.size() % 3, 0u);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3 a = vertices[triangles[i]];
        // The cross product of two edges points to the side the winding faces. It must not oppose
        // the summed vertex normals, or the triangle would face inward.
        const Vector3 face = glm::cross(vertices[triangles[i + 1]] - a, vertices[triangles[i + 2]] - a);
        const Vector3 normal = normals[triangles[i]] + normals[triangles[i + 1]] + normals[triangles[i + 2]];
        // Zero is allowed, so a triangle without area, whose cross product is zero, still passes.
        ASSERT_GE(glm::dot(face, normal), 0.0f) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cone, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}));

TEST(MeshTest, RejectsTrianglesThatReadOutsideTheVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow indices 0 to 2, so 3 is just past the end. The next call fails for
    // another reason: two indices do not make a whole triangle.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    mesh.SetTriangles({0, 2, 1});
    EXPECT_EQ(mesh.triangles().size(), 3u);
}

TEST(MeshTest, DynamicMeshNormalsFollowWinding) {
    Mesh mesh;
    // The edges from the first vertex run along +Z and +X, and Z cross X is +Y, hence the expected
    // normal. Swapping the last two indices would turn it to -Y.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    EXPECT_NEAR(mesh.normals()[0].y, 1.0f, 1e-6f);
    const auto version = mesh.version();
    mesh.SetColors({Color::red, Color::red, Color::red});
    EXPECT_GT(mesh.version(), version) << "a change must reach the GPU copy";
}

TEST(MeshTest, SharedPrimitivesAreCopiedBeforeTheyChange) {
    EXPECT_THROW(Mesh::GetPrimitive(PrimitiveType::Cube)->Clear(), std::logic_error);
    MeshFilter filter(PrimitiveType::Cube);
    // mesh() hands out the filter's own copy, so clearing it leaves the shared cube with its 24
    // vertices, four for each of six faces.
    Mesh* own = filter.mesh();
    EXPECT_NE(own, Mesh::GetPrimitive(PrimitiveType::Cube).get());
    own->Clear();
    EXPECT_EQ(Mesh::GetPrimitive(PrimitiveType::Cube)->vertexCount(), 24);
}

}  // namespace
}  // namespace Engine
