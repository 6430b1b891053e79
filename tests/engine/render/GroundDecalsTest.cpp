/*
 * Runs a headless world with one camera and checks the frame that BlobShadow and GroundRing
 * components leave in the renderer. A drawing test adds components, sets their fields, calls
 * world_.Step() and then reads Renderer::Get().lastFrame(), so fields must be set before the step
 * to show up. One test checks batching and draw order, another checks vertex positions in world
 * space, and the last skips drawing and fills the components from JSON through the component
 * registry.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/JsonReader.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundDecals.h"
#include "engine/render/GroundRing.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

class GroundDecalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window::CreateHeadless(640, 480);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 10.0f, -10.0f});
        // From (0, 10, -10) towards the origin the view slopes down at 45 degrees, so decals
        // within a few units of the origin lie in front of the camera.
        cameraObject->transform()->LookAt(Vector3(0.0f));
        cameraObject->AddComponent<Camera>();
    }
    void TearDown() override { Window::Close(); }

    // Makes a new GameObject per call, so decals do not share a transform. T must be a component
    // that AddComponent can build without arguments.
    template <typename T>
    T* Add(const Vector3& position) {
        GameObject* object = GameObject::Create("Decal");
        object->transform()->SetPosition(position);
        return object->AddComponent<T>();
    }

    TestWorld world_;
};

TEST_F(GroundDecalsTest, ShadowsAndRingsDrawInOneBatchBetweenOpaqueAndTransparentDraws) {
    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<MeshFilter>(PrimitiveType::Cube);
    cube->AddComponent<MeshRenderer>();
    GameObject* glass = GameObject::Create("Glass");
    glass->AddComponent<MeshFilter>(PrimitiveType::Sphere);
    glass->AddComponent<MeshRenderer>()->material()->surface = SurfaceType::Transparent;
    for (int i = 0; i < 3; ++i) {
        Add<BlobShadow>({static_cast<float>(i), 0.0f, 0.0f});
    }
    auto* ring = Add<GroundRing>({0.0f, 0.0f, 2.0f});
    ring->segments = 32;
    auto* dashed = Add<GroundRing>({2.0f, 0.0f, 2.0f});
    dashed->segments = 32;
    dashed->dashes = 8;
    world_.Step();

    const FrameDrawList& frame = Renderer::Get().lastFrame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const auto& commands = frame.passes[0].commands;
    // Seven objects give three commands: the cube, five decals merged into one, and the glass
    // sphere. The check is an ASSERT because the lines below index commands[0] to commands[2].
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Mesh);
    EXPECT_FALSE(frame.meshBatches[commands[0].index].transparent);
    // The kind decides which list a command's index points into: meshBatches for Mesh,
    // geometryBatches for Geometry. A wrong kind must stop the test before the index is used on
    // the wrong list.
    ASSERT_EQ(commands[1].kind, DrawCommand::Kind::Geometry);
    // At six indices per quad or step the batch should hold 18 + 192 + 192 = 402 indices. The
    // dashed ring adds as many as the solid one, since 8 dashes of 4 steps are also 32 steps.
    const GeometryBatch& ground = frame.geometryBatches[commands[1].index];
    EXPECT_EQ(ground.texture, GroundDecals::Texture().get());
    EXPECT_TRUE(ground.depthTest);
    // Shadows: one quad each. Solid ring: a band of 32 steps; dashed: 8 dashes of 4 steps.
    EXPECT_EQ(ground.indexCount, 3u * 6u + 32u * 6u + 8u * 4u * 6u);
    EXPECT_EQ(commands[2].kind, DrawCommand::Kind::Mesh);
    EXPECT_TRUE(frame.meshBatches[commands[2].index].transparent);
}

TEST_F(GroundDecalsTest, AShadowLiesFlatUnderItsObjectAndARingSpansItsBand) {
    auto* shadow = Add<BlobShadow>({3.0f, 1.0f, -2.0f});
    shadow->radius = 0.75f;
    auto* ring = Add<GroundRing>({0.0f, 0.0f, 0.0f});
    ring->radius = 2.0f;
    ring->width = 0.5f;
    ring->segments = 16;
    world_.Step();

    const FrameDrawList& frame = Renderer::Get().lastFrame();
    const GeometryBatch& ground = frame.geometryBatches.at(0);
    // Opposite infinities let the first shadow vertex replace both corners. If no vertex counted
    // as shadow, they would stay infinite and the checks after the loop would fail.
    Vector3 low(INFINITY);
    Vector3 high(-INFINITY);
    float ringMin = INFINITY;
    float ringMax = 0.0f;
    for (std::uint32_t i = 0; i < ground.indexCount; ++i) {
        // Two lookups: firstIndex + i selects an entry of the frame's index list, and that entry
        // selects the vertex. Vertices shared by triangles come up more than once, which does not
        // change a minimum or maximum.
        const Vector3& point = frame.vertices[frame.indices[ground.firstIndex + i]].position;
        // Both decals share the batch, so height tells them apart: the shadow's object is at y =
        // 1, the ring's at y = 0.
        if (point.y > 0.5f) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        } else {
            EXPECT_NEAR(point.y, ring->heightOffset, 1e-6f);
            // The ring is centred on the origin, so the length of (x, z) is the distance from its
            // centre.
            const float distance = glm::length(Vector2(point.x, point.z));
            ringMin = std::min(ringMin, distance);
            ringMax = std::max(ringMax, distance);
        }
    }
    // The centre is x = 3, z = -2 and the radius 0.75, so x runs from 2.25 to 3.75 and z from
    // -2.75 to -1.25.
    EXPECT_NEAR(low.x, 2.25f, 1e-5f);
    EXPECT_NEAR(high.x, 3.75f, 1e-5f);
    EXPECT_NEAR(low.z, -2.75f, 1e-5f);
    EXPECT_NEAR(high.z, -1.25f, 1e-5f);
    EXPECT_NEAR(low.y, 1.0f + shadow->heightOffset, 1e-6f);
    EXPECT_NEAR(high.y, low.y, 1e-6f) << "flat";
    // The radius is the inner edge and the width grows outward: 2.0 to 2.0 + 0.5. This holds for
    // vertices only; the straight inner edges between them pass slightly closer to the centre.
    EXPECT_NEAR(ringMin, 2.0f, 1e-5f);
    EXPECT_NEAR(ringMax, 2.5f, 1e-5f);
}

TEST_F(GroundDecalsTest, TemplatesSetShadowAndRingFields) {
    // Registration comes first because the result of each Find below is dereferenced without a
    // check.
    RegisterRenderComponents();
    JsonReadContext context("test.json", JsonReadContext::Mode::Strict);
    const JsonValue shadowJson = JsonValue::parse(
        R"({"type": "BlobShadow", "radius": 0.8, "color": {"r": 0, "g": 0, "b": 0.1, "a": 0.6}, "heightOffset": 0.05})");
    auto* shadow = Add<BlobShadow>({0.0f, 0.0f, 0.0f});
    ComponentRegistry::Find("BlobShadow")->read(JsonReader(shadowJson, context), *shadow);
    EXPECT_FLOAT_EQ(shadow->radius, 0.8f);
    EXPECT_FLOAT_EQ(shadow->color.b, 0.1f);
    EXPECT_FLOAT_EQ(shadow->color.a, 0.6f);
    EXPECT_FLOAT_EQ(shadow->heightOffset, 0.05f);

    const JsonValue ringJson = JsonValue::parse(
        R"({"type": "GroundRing", "radius": 3, "width": 0.2, "segments": 90, "dashes": 12, "dashFill": 0.4})");
    auto* ring = Add<GroundRing>({0.0f, 0.0f, 0.0f});
    ComponentRegistry::Find("GroundRing")->read(JsonReader(ringJson, context), *ring);
    EXPECT_FLOAT_EQ(ring->radius, 3.0f);
    EXPECT_FLOAT_EQ(ring->width, 0.2f);
    EXPECT_EQ(ring->segments, 90);
    EXPECT_EQ(ring->dashes, 12);
    EXPECT_FLOAT_EQ(ring->dashFill, 0.4f);
    EXPECT_EQ(ring->color, Color::white) << "left out: the default";

    const JsonValue unknown = JsonValue::parse(R"({"type": "GroundRing", "radious": 3})");
    // In strict mode a misspelt key throws. If it were skipped, the ring would keep its radius of
    // 3 and the mistake would go unnoticed.
    EXPECT_THROW(ComponentRegistry::Find("GroundRing")->read(JsonReader(unknown, context), *ring), JsonError);
}

}  // namespace
}  // namespace Engine
