/*
 * Steps agents over a navigation mesh built from a 20 by 20 floor with a wall in the middle, and
 * checks where they end up and how close they come to obstacles. The fixture builds the mesh
 * before a test creates its agents, so an agent placed over the floor can join the mesh at once.
 * Frames last 0.02 s, so 50 steps are one second of walking. Positions are compared with ranges,
 * since the path and the braking are not exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NavigationScene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Engine {
namespace {

using namespace NavigationScene;

// Distance on the ground plane from a point to an axis-aligned box footprint.
float FlatDistanceToBox(const Vector3& point, const Vector3& centre, const Vector3& size) {
    // Half the size is taken off the centre distance on each axis. A negative rest means the point
    // lies within the box on that axis and becomes 0, so a point inside the footprint gives 0. For
    // the 8 by 1 wall and a point at x 5, z 2: dx = 1, dz = 1.5, distance about 1.8.
    const float dx = std::max(std::abs(point.x - centre.x) - size.x * 0.5f, 0.0f);
    const float dz = std::max(std::abs(point.z - centre.z) - size.z * 0.5f, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

class NavMeshAgentTest : public ::testing::Test {
protected:
    static constexpr float kAgentRadius = 0.5f;
    const Vector3 wallCentre{0, 1, 0};
    const Vector3 wallSize{8, 2, 1};

    void SetUp() override {
        root_ = GameObject::Create("[LEVEL]");
        Box("Floor", root_->transform(), {0, -0.5f, 0}, {20, 1, 20});
        Box("Wall", root_->transform(), wallCentre, wallSize);
        surface_ = MakeSurface(root_, data_);
        // Set before the build, because the mesh is held back from walls and edges by this radius.
        // The agents get the same value.
        surface_->agentSettings.agentRadius = kAgentRadius;
        ASSERT_TRUE(surface_->BuildNavMesh());
    }

    // The object is placed before the component is added, so the agent starts life at that point.
    NavMeshAgent* Agent(const Vector3& at) {
        GameObject* object = GameObject::Create("Agent");
        object->transform()->SetPosition(at);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->radius = kAgentRadius;
        agent->speed = 4.0f;
        agent->acceleration = 20.0f;
        return agent;
    }

    // Declared before the world and so destroyed after it; the surface was given this object's
    // address.
    NavMeshData data_;
    TestWorld world{0.02f};
    GameObject* root_ = nullptr;
    NavMeshSurface* surface_ = nullptr;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallKeepingItsRadiusClearAndStops) {
    NavMeshAgent* agent = Agent({0, 0, -4});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    // Larger than any distance possible on this floor, so the first frame replaces it.
    float closest = 100.0f;
    bool moved = false;
    // 500 frames are 10 s. The way around a wall end is about 13 units, a little over 3 s at speed
    // 4, which leaves time to come to rest.
    for (int frame = 0; frame < 500; ++frame) {
        world.Step();
        const Vector3 at = agent->transform()->position();
        closest = std::min(closest, FlatDistanceToBox(at, wallCentre, wallSize));
        moved = moved || glm::length(agent->velocity()) > 1.0f;
    }
    EXPECT_TRUE(moved);
    // The centre may come within 0.4 of the wall, the radius of 0.5 less a tolerance of 0.1.
    EXPECT_GE(closest, kAgentRadius - 0.1f);
    EXPECT_LT(glm::distance(agent->transform()->position(), Vector3(0, 0, 4)), 0.3f);
    EXPECT_LT(agent->remainingDistance(), 0.3f);
    EXPECT_LT(glm::length(agent->velocity()), 0.2f);
}

TEST_F(NavMeshAgentTest, StopsAtTheStoppingDistanceAndTurnsToFaceItsWay) {
    NavMeshAgent* agent = Agent({-6, 0, -6});
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
    EXPECT_GT(agent->remainingDistance(), 11.0f);
    world.Step(50);  // 120 degrees a second turn it a quarter round within the second
    EXPECT_GT(agent->transform()->forward().x, 0.9f);  // facing +x, the way it walks
    // 320 frames in all, 6.4 s. The agent has 10 of the 12 units to walk and should halt about 2
    // short of the goal.
    world.Step(270);
    const float left = glm::distance(agent->transform()->position(), Vector3(6, 0, -6));
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(left, 2.3f);
}

TEST_F(NavMeshAgentTest, IsStoppedHoldsTheAgentUntilReleased) {
    NavMeshAgent* agent = Agent({-6, 0, -6});
    agent->SetIsStopped(true);
    // A held agent still accepts a destination, and releasing it below is enough to set it
    // walking.
    ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
    world.Step(50);
    EXPECT_NEAR(agent->transform()->position().x, -6.0f, 0.05f);
    agent->SetIsStopped(false);
    world.Step(50);
    // Reaching speed 4 at 20 per second squared takes 0.2 s, so one second covers up to about 3.6
    // units; 2 are asked for.
    EXPECT_GT(agent->transform()->position().x, -4.0f);
}

TEST_F(NavMeshAgentTest, WarpAndCodeMovesPutTheAgentOnTheMeshThere) {
    NavMeshAgent* agent = Agent({-6, 0, -6});
    EXPECT_TRUE(agent->Warp({6, 0.3f, 6}));
    EXPECT_NEAR(agent->transform()->position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);
    // Moved through the transform and not through Warp. The walk of 2 units to z 8 must begin
    // here, not at the warped position.
    agent->transform()->SetPosition({-6, 0, 6});
    ASSERT_TRUE(agent->SetDestination({-6, 0, 8}));
    world.Step(150);
    EXPECT_NEAR(agent->transform()->position().x, -6.0f, 0.1f);
    EXPECT_NEAR(agent->transform()->position().z, 8.0f, 0.3f);
    // A failed warp leaves the agent off the mesh, although it stood on it before.
    EXPECT_FALSE(agent->Warp({60, 0, 60}));
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshDoesNotMoveAndJoinsWhenTheMeshIsRebuilt) {
    NavMeshAgent* agent = Agent({30, 0, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 4}));
    // Covers x 27 to 33 with its top at y 0, so the waiting agent is over its middle once the mesh
    // is rebuilt.
    Box("FarFloor", root_->transform(), {30, -0.5f, 0}, {6, 1, 6});
    ASSERT_TRUE(surface_->BuildNavMesh());
    world.Step();
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, CrossingAgentsKeepApart) {
    NavMeshAgent* a = Agent({-6, 0, -6});
    NavMeshAgent* b = Agent({6, 0, -6});
    ASSERT_TRUE(a->SetDestination({6, 0, -6}));
    ASSERT_TRUE(b->SetDestination({-6, 0, -6}));
    float closest = 100.0f;
    for (int frame = 0; frame < 400; ++frame) {
        world.Step();
        closest = std::min(closest, glm::distance(a->transform()->position(), b->transform()->position()));
    }
    // Two agents that just touch have centres 1.0 apart; up to a fifth of that may overlap, so the
    // limit is 0.8.
    EXPECT_GT(closest, 2 * kAgentRadius * 0.8f);
    EXPECT_GT(a->transform()->position().x, 4.0f);
    EXPECT_LT(b->transform()->position().x, -4.0f);
}

}  // namespace
}  // namespace Engine
