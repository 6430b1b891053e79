/*
 * Checks the mesh that the aim ring generates and the way the ring follows a target. MakeRing
 * builds a ring object with its dash settings and initialises it on a shared follow object;
 * SetRadius then produces the mesh that the tests measure. Segment counts, vertex positions and
 * index order are compared with values worked out from the step angle. The last test leaves the
 * mesh aside and drives the transform through one frame.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/character/AimRingBehavior.h"
#include "tests/gameplay/character/CharacterFixture.h"

namespace Lumaris::Ironpact {
namespace {

class AimRingTest : public CharacterFixture {
protected:
    AimRingBehavior* MakeRing(int detalisation, float stripe, float gap, float width = 0.2f) {
        Engine::GameObject* object = Engine::GameObject::Create("Ring");
        object->AddComponent<Engine::MeshFilter>();
        object->AddComponent<Engine::MeshRenderer>();
        auto* ring = object->AddComponent<AimRingBehavior>();
        // The shape settings are in place before Init, and the tests call SetRadius only after it.
        ring->detalisation = detalisation;
        ring->stripeLength = stripe;
        ring->gapLength = gap;
        ring->width = width;
        ring->Init(follow->transform());
        return ring;
    }

    // The base fixture is fully constructed before this initialiser runs, so the world already
    // exists when the object is created.
    Engine::GameObject* follow = Engine::GameObject::Create("Follow");
};

// 36 steps of 10 degrees; at radius 1 one metre of arc is 57.3 degrees.
TEST_F(AimRingTest, DashesAndGapsInWholeStepsOfAtLeastOne) {
    // At radius 1, 0.5 m is 28.6 degrees, cut down to 2 steps, and 0.3 m is 17.2 degrees, cut down
    // to 1. The pattern repeats every 3 steps, so 12 dashes of 2 make 24 segments. With one step
    // each, 36 steps leave 18.
    const struct {
        const char* name;
        float radius;
        float stripe;
        float gap;
        std::size_t segments;
    } cases[] = {
        {"two-step dashes, one-step gaps", 1.0f, 0.5f, 0.3f, 24},
        {"too short for a step: one each", 1.0f, 0.01f, 0.01f, 18},
        {"a dash longer than the circle stops at 360", 1.0f, 100.0f, 0.3f, 36},
        {"the same arc at twice the radius is half the steps", 2.0f, 1.0f, 0.6f, 24},
    };
    for (const auto& ring : cases) {
        SCOPED_TRACE(ring.name);
        AimRingBehavior* aim = MakeRing(36, ring.stripe, ring.gap);
        aim->SetRadius(ring.radius);
        const Engine::Mesh* mesh = aim->GeneratedMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->name(), "Generated Mesh");
        // Segments share no vertices: each one has six of its own, so the vertex and index counts
        // are equal.
        EXPECT_EQ(mesh->vertices().size(), ring.segments * 6);
        EXPECT_EQ(mesh->triangles().size(), ring.segments * 6);
        EXPECT_EQ(aim->GetComponent<Engine::MeshFilter>()->sharedMesh().get(), mesh);
    }
}

TEST_F(AimRingTest, ASegmentIsTwoTrianglesBetweenTheInnerAndOuterEdge) {
    AimRingBehavior* aim = MakeRing(36, 0.01f, 0.01f, 0.5f);
    aim->SetRadius(2.0f);
    const auto& vertices = aim->GeneratedMesh()->vertices();
    const auto& triangles = aim->GeneratedMesh()->triangles();
    const Engine::Vector3 inner0 = AimRingBehavior::GetPoint(2.0f, 0.0f, {0, 0, 0});
    // The outer edge is the radius plus the width, 2.0 + 0.5, and one step of 36 ends at 10
    // degrees.
    const Engine::Vector3 outer10 = AimRingBehavior::GetPoint(2.5f, 10.0f, {0, 0, 0});
    EXPECT_NEAR(glm::distance(vertices[0], inner0), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(vertices[4], outer10), 0.0f, 1e-5f);
    const std::vector<std::uint32_t> first(triangles.begin(), triangles.begin() + 6);
    // The indices run backwards within each triangle, which fixes the side it faces.
    EXPECT_EQ(first, (std::vector<std::uint32_t>{2, 1, 0, 5, 4, 3}));
    // The second dash starts after one gap step, at 20 degrees.
    EXPECT_NEAR(glm::distance(vertices[6], AimRingBehavior::GetPoint(2.0f, 20.0f, {0, 0, 0})), 0.0f, 1e-4f);
}

TEST_F(AimRingTest, AZeroRadiusIsReportedAndDrawnAtOne) {
    AimRingBehavior* aim = MakeRing(36, 0.5f, 0.3f);
    aim->SetRadius(0.0f);
    EXPECT_TRUE(world.Log().Contains("Aiming radius can't be 0!"));
    EXPECT_EQ(aim->Radius(), 1.0f);
    // 24 segments is the count for radius 1 with these lengths, so the mesh was built with the
    // replaced radius and not with 0.
    EXPECT_EQ(aim->GeneratedMesh()->vertices().size(), 24u * 6u);
}

TEST_F(AimRingTest, TheRingLeavesItsParentFollowsAndSpins) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    AimRingBehavior* aim = MakeRing(36, 0.5f, 0.3f);
    aim->transform()->SetParent(parent->transform(), false);
    // MakeRing has already called Init once; this second call, made under a parent, has to detach
    // the ring again.
    aim->Init(follow->transform());
    EXPECT_EQ(aim->transform()->parent(), nullptr);
    follow->transform()->SetPosition({3.0f, 0.0f, -2.0f});
    aim->rotationSpeed = 50.0f;
    world.Step();
    aim->UpdatePosition();
    EXPECT_EQ(aim->transform()->position(), (Engine::Vector3{3.0f, 0.0f, -2.0f}));
    // 50 degrees per second over one frame of 1/50 s is a turn of 1 degree.
    EXPECT_NEAR(aim->transform()->eulerAngles().y, 50.0f * kFrame, 1e-3f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
