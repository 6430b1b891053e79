/*
 * Builds a mesh from box colliders and asks it for nearby points, to see which colliders count and
 * when a result becomes visible. BuildNavMesh has its mesh ready on return, while UpdateNavMesh
 * hands the work to a worker and returns an operation to watch. A worker's result goes into the
 * mesh data during a later world step, so those tests let the worker finish and then step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "NavigationScene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
namespace {

using namespace NavigationScene;

class NavMeshSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = GameObject::Create("[LEVEL]");
        Box("Floor", root_->transform(), {0, -0.5f, 0}, {20, 1, 20});
        surface_ = MakeSurface(root_, data_);
    }

    // The short default reach makes a hit mean that there is mesh at the point itself and not
    // merely somewhere near it.
    bool OnMesh(const Vector3& point, float maxDistance = 0.3f) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, maxDistance, NavMesh::AllAreas);
    }

    NavMeshData data_;  // outlives the world, whose shutdown disables the surface
    TestWorld world{0.02f};
    GameObject* root_ = nullptr;
    NavMeshSurface* surface_ = nullptr;
};

TEST_F(NavMeshSurfaceTest, BuildsOnlyFromGroundCollidersUnderTheRoot) {
    Box("Crate", root_->transform(), {5, 0.5f, 5}, {2, 1, 2}, LayerMask::NameToLayer("Obstacle"));
    Box("Pillar", root_->transform(), {-5, 1, -5}, {2, 2, 2});
    // On the "Ground" layer by default, so only its trigger flag can keep it out of the build.
    Box("Trigger", root_->transform(), {5, 1, -5}, {2, 2, 2})->SetIsTrigger(true);
    Box("OtherFloor", nullptr, {40, -0.5f, 0}, {10, 1, 10});
    ASSERT_TRUE(surface_->BuildNavMesh());
    ASSERT_TRUE(data_.HasMesh());
    EXPECT_TRUE(OnMesh({0, 0, 0}));
    EXPECT_TRUE(OnMesh({5, 0, 5}));       // a crate on another layer does not carve the floor
    EXPECT_TRUE(OnMesh({5, 0, -5}));      // neither does a trigger
    EXPECT_FALSE(OnMesh({-5, 0, -5}));    // a ground pillar does
    EXPECT_FALSE(OnMesh({40, 0, 0}));     // a floor outside the root is not collected
    // The floor ends at x -10. With a reach of 0.3, a hit would need mesh at -9.5 or closer to the
    // edge.
    EXPECT_FALSE(OnMesh({-9.8f, 0, 0}));  // the edge is kept an agent radius away
}

TEST_F(NavMeshSurfaceTest, SamplePositionFindsTheNearestPointWithinTheDistanceAndAreaMask) {
    ASSERT_TRUE(surface_->BuildNavMesh());
    struct Case {
        Vector3 point;
        float maxDistance;
        int areaMask;
        bool found;
    };
    // The floor's top is at y 0 and its side at x 10. A point 3 above it is missed with a reach of
    // 0.5 and found with 3.5; a point at x 12 is at least 2 away, so 1 misses and 3 finds.
    const Case cases[] = {
        {{2, 0.1f, 3}, 0.5f, NavMesh::AllAreas, true},
        {{2, 3.0f, 3}, 0.5f, NavMesh::AllAreas, false},  // too high above the floor
        {{2, 3.0f, 3}, 3.5f, NavMesh::AllAreas, true},
        {{12, 0, 0}, 1.0f, NavMesh::AllAreas, false},  // beside the floor
        {{12, 0, 0}, 3.0f, NavMesh::AllAreas, true},
        {{2, 0.1f, 3}, 0.5f, 1 << 0, true},
        {{2, 0.1f, 3}, 0.5f, 1 << 3, false},  // no polygon of that area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z << " within "
                                        << c.maxDistance << " mask " << c.areaMask);
        // A fresh hit for each row, so no result carries over from the row before.
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
            // The reported distance is measured in all three dimensions, so height above the floor
            // counts too.
            EXPECT_NEAR(glm::distance(hit.position, c.point), hit.distance, 1e-4f);
        }
    }
}

TEST_F(NavMeshSurfaceTest, WorkerBuildIsPutInPlaceOnTheMainThreadInALaterFrame) {
    const auto operation = surface_->UpdateNavMesh();
    EXPECT_FALSE(operation->isDone());
    // Without this wait, whether the next step finds a result would depend on thread timing.
    NavMeshBuildWorker::Get().WaitUntilIdle();
    EXPECT_FALSE(data_.HasMesh());  // finished on the worker, not yet delivered
    world.Step();
    EXPECT_TRUE(operation->succeeded());
    EXPECT_TRUE(data_.HasMesh());
    EXPECT_TRUE(OnMesh({0, 0, 0}));
}

// A deterministic run takes the mesh in the next frame however slow the worker is.
TEST_F(NavMeshSurfaceTest, WaitingForBuildsDeliversInTheNextFrameEvenWhileTheWorkerIsHeld) {
    NavMeshSurface::SetWaitForBuilds(true);
    // Held before the build is requested, so it cannot finish early and the step really has to
    // wait.
    NavMeshBuildWorker::Get().Hold();
    const auto operation = surface_->UpdateNavMesh();
    // The main thread will be blocked inside Step, so another thread has to let the worker go.
    std::thread release([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        NavMeshBuildWorker::Get().Release();
    });
    world.Step();
    // A std::thread that is still joinable when destroyed ends the program.
    release.join();
    // The setting is static and would otherwise carry over into later tests.
    NavMeshSurface::SetWaitForBuilds(false);
    EXPECT_TRUE(operation->succeeded());
    EXPECT_TRUE(data_.HasMesh());
}

TEST_F(NavMeshSurfaceTest, NewerBuildDiscardsTheOlderResult) {
    const auto older = surface_->UpdateNavMesh();
    Box("Pillar", root_->transform(), {0, 1, 0}, {2, 2, 2});
    const auto newer = surface_->UpdateNavMesh();
    // Starting the second build discards the first at once, before any step has run.
    EXPECT_TRUE(older->discarded());
    const int versionBefore = data_.version();
    FinishBuilds(world);
    EXPECT_TRUE(newer->succeeded());
    EXPECT_EQ(data_.version(), versionBefore + 1);  // only the newer mesh was put in place
    // The pillar was added between the two builds, so a missing centre shows that the newer mesh
    // is the one in place.
    EXPECT_FALSE(OnMesh({0, 0, 0}));
}

TEST_F(NavMeshSurfaceTest, RemovingTheDataDuringABuildKeepsTheLateResultOut) {
    const auto operation = surface_->UpdateNavMesh();
    // The build is already under way; its result must be dropped on arrival instead of filling the
    // data again.
    surface_->RemoveData();
    FinishBuilds(world);
    EXPECT_TRUE(operation->discarded());
    EXPECT_FALSE(data_.HasMesh());
    EXPECT_FALSE(OnMesh({0, 0, 0}));
}

TEST_F(NavMeshSurfaceTest, DisabledSurfaceNoLongerAnswersQueries) {
    ASSERT_TRUE(surface_->BuildNavMesh());
    surface_->SetEnabled(false);
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    // No rebuild is needed, since the data keeps its mesh while the surface is disabled.
    surface_->SetEnabled(true);
    EXPECT_TRUE(OnMesh({0, 0, 0}));
}

TEST_F(NavMeshSurfaceTest, NothingToWalkOnLeavesNoMesh) {
    // Child 0 is the floor, the root's only child here. Off the "Ground" layer it no longer
    // matches the surface's mask, and the build still reports success although it yields no mesh.
    root_->transform()->GetChild(0)->gameObject()->SetLayer(LayerMask::NameToLayer("Default"));
    EXPECT_TRUE(surface_->BuildNavMesh());
    EXPECT_FALSE(data_.HasMesh());
}

}  // namespace
}  // namespace Engine
