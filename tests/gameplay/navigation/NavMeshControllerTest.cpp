/*
 * Checks when the nav mesh controller rebuilds its mesh and whom it tells, and in which order.
 * Agents, the recalculated event and rebuild callbacks append their names to one shared list, so a
 * single comparison covers both who was called and when. A rebuild starts on a background worker
 * and reaches the controller only through later frames, which is why tests request it first and
 * then drive it to its end with FinishRebuild. The controller and the tweens are static, so they
 * are set up and unloaded around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tween/Tween.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildWorker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/navigation/NavMeshCallback.h"
#include "gameplay/navigation/NavMeshController.h"

namespace Lumaris::LevelSystem {
namespace {

using Engine::GameObject;
using Engine::LayerMask;
using Engine::Vector3;

class NavMeshControllerTest : public ::testing::Test {
protected:
    // The tween host comes first because a rebuild reports its end through a tween case. The floor
    // exists before any rebuild is requested, so there is ground to build on.
    void SetUp() override {
        GameObject* host = GameObject::Create("Tween");
        host->AddComponent<Tween>()->Init(100, 10, 10);
        root_ = GameObject::Create("[LEVEL]");
        Floor("Floor", root_, {0, -0.5f, 0}, LayerMask::NameToLayer("Ground"));
        NavMeshController::Initialise(root_, &data_);
        NavMeshController::OnNavMeshRecalculated.Add([this] { calls_.push_back("recalculated"); });
    }
    // This runs while the fixture's members still exist, so the controller is unloaded before the
    // world and the mesh data it was given are destroyed.
    void TearDown() override {
        NavMeshController::UnloadStatic();
        Tween::UnloadStatic();
    }

    // The box is 1 high and centred at y -0.5, which puts its top at y 0, where the tests sample.
    // It reaches 5 to each side, so floors at x 0, 20 and 40 end at 5, 25 and 45 and never touch.
    static void Floor(const std::string& name, GameObject* parent, const Vector3& at, int layer) {
        GameObject* floor = GameObject::Create(name);
        floor->SetLayer(layer);
        if (parent) {
            floor->transform()->SetParent(parent->transform(), false);
        }
        // The position is set after parenting, so the point passed in is where the floor ends up
        // whatever its parent's transform is.
        floor->transform()->SetPosition(at);
        floor->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
    }

    // The tests keep no pointer to the agent, so it stays alive only as long as the controller
    // holds what it was given.
    std::shared_ptr<INavMeshAgent> Agent(const std::string& name) {
        return std::make_shared<NavMeshCallback>([this, name] { calls_.push_back(name); });
    }

    // The worker finishes, the surface delivers, the tween case completes and reports.
    void FinishRebuild() {
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        world_.Step(3);
    }

    // The search radius of 0.3 is small against the gaps of 10 between floors, so a neighbouring
    // floor cannot make a point pass.
    static bool OnMesh(const Vector3& point) {
        Engine::NavMeshHit hit;
        return Engine::NavMesh::SamplePosition(point, hit, 0.3f, Engine::NavMesh::AllAreas);
    }

    Engine::NavMeshData data_;
    Engine::TestWorld world_{0.02f};
    GameObject* root_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(NavMeshControllerTest, WaitingAgentsAreCalledInOrderOnceThenLateOnesAtOnce) {
    NavMeshController::InvokeOrSubscribe(Agent("character"));
    NavMeshController::InvokeOrSubscribe(Agent("enemy 1"));
    NavMeshController::InvokeOrSubscribe(Agent("enemy 2"));
    NavMeshController::RecalculateNavMesh();
    // Requesting a rebuild calls nobody yet; the calls come only once the result is delivered.
    EXPECT_TRUE(calls_.empty());
    FinishRebuild();
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
    EXPECT_EQ(calls_, (std::vector<std::string>{"character", "enemy 1", "enemy 2", "recalculated"}));
    // The mesh is ready now, so the agent is called inside this very call, with no frame stepped.
    NavMeshController::InvokeOrSubscribe(Agent("late"));
    EXPECT_EQ(calls_.back(), "late");
    calls_.clear();
    NavMeshController::RecalculateNavMesh();
    FinishRebuild();
    // The list is kept, the late agent was never stored.
    EXPECT_EQ(calls_, (std::vector<std::string>{"character", "enemy 1", "enemy 2", "recalculated"}));
}

TEST_F(NavMeshControllerTest, RebuildTakesOnlyGroundCollidersUnderTheLevelRoot) {
    // Each extra floor breaks one condition only: the crates are under the level root but on
    // another layer, and the other floor is on the ground layer but outside the root.
    Floor("Crates", root_, {20, -0.5f, 0}, LayerMask::NameToLayer("Obstacle"));
    Floor("OtherRoot", nullptr, {40, -0.5f, 0}, LayerMask::NameToLayer("Ground"));
    NavMeshController::RecalculateNavMesh();
    FinishRebuild();
    EXPECT_TRUE(OnMesh({0, 0, 0}));
    EXPECT_FALSE(OnMesh({20, 0, 0}));
    EXPECT_FALSE(OnMesh({40, 0, 0}));
}

TEST_F(NavMeshControllerTest, CallbackHandedToARunningRebuildRunsWhenItFinishes) {
    NavMeshController::InvokeOrSubscribe(Agent("character"));
    const int versionBefore = data_.version();
    NavMeshController::RecalculateNavMesh([this] { calls_.push_back("room loaded"); });
    // The first rebuild is still running, so this request only adds its callback. Agents come
    // first, then the event, then the callbacks in the order they were handed over.
    NavMeshController::RecalculateNavMesh([this] { calls_.push_back("gameplay started"); });
    FinishRebuild();
    EXPECT_EQ(data_.version(), versionBefore + 1);  // no second rebuild was started
    EXPECT_EQ(calls_,
              (std::vector<std::string>{"character", "recalculated", "room loaded", "gameplay started"}));
}

TEST_F(NavMeshControllerTest, ResetDuringARebuildCallsNobodyEvenWhenTheWorkerFinishesLate) {
    NavMeshController::InvokeOrSubscribe(Agent("old room enemy"));
    NavMeshController::RecalculateNavMesh([this] { calls_.push_back("old room callback"); });
    // The reset comes before the worker is waited for, so the finished mesh arrives for a rebuild
    // that no longer counts.
    NavMeshController::Reset();
    FinishRebuild();
    // The extra frames give a late delivery time to show itself before the list is checked for
    // being empty.
    world_.Step(5);
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated());
    EXPECT_FALSE(data_.HasMesh());  // the old room's late result was not put in place
    // Only the new agent is called below, so the reset has dropped the old one from the list and
    // has not blocked later rebuilds.
    NavMeshController::InvokeOrSubscribe(Agent("new room enemy"));
    NavMeshController::RecalculateNavMesh();
    FinishRebuild();
    EXPECT_EQ(calls_, (std::vector<std::string>{"new room enemy", "recalculated"}));
}

TEST_F(NavMeshControllerTest, ASceneLeftDuringARebuildDoesNotHoldUpTheNextScenesRebuild) {
    NavMeshController::RecalculateNavMesh([this] { calls_.push_back("old scene"); });
    // Leaving the scene takes its objects and its tweens along, the rebuild's tween case with them.
    Engine::DestroyImmediate(root_);
    // The first rebuild's tween case is gone and can never report its end. If the controller went
    // on waiting for it, the next request would be treated as joining a running rebuild and would
    // never finish. A new host is needed before that request.
    Tween::UnloadStatic();
    GameObject::Create("Tween 2")->AddComponent<Tween>()->Init(100, 10, 10);
    root_ = GameObject::Create("[LEVEL 2]");
    Floor("Floor", root_, {0, -0.5f, 0}, LayerMask::NameToLayer("Ground"));

    // Initialise is called again without an unload: the listener added in SetUp is still called
    // afterwards, while the old scene's callback is not.
    NavMeshController::Initialise(root_, &data_);
    NavMeshController::RecalculateNavMesh([this] { calls_.push_back("new scene"); });
    FinishRebuild();
    EXPECT_EQ(calls_, (std::vector<std::string>{"recalculated", "new scene"}));
}

TEST_F(NavMeshControllerTest, ForceActivationCallsTheWaitingAgentsAtOnce) {
    NavMeshController::InvokeOrSubscribe(Agent("character"));
    NavMeshController::RecalculateNavMesh([this] { calls_.push_back("callback"); });
    // Nobody has waited for the worker, so the agents, the event and the callback are all called
    // before the mesh is in place.
    NavMeshController::ForceActivation();
    EXPECT_EQ(calls_, (std::vector<std::string>{"character", "recalculated", "callback"}));
    calls_.clear();
    NavMeshController::ForceActivation();  // built already: nothing
    // The end of the real build must not call anyone a second time, since they were all told by
    // the forced activation.
    FinishRebuild();
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(data_.HasMesh());  // the build itself still lands
}

TEST_F(NavMeshControllerTest, DestroyedSceneAgentIsSkipped) {
    // This agent is a scene component handed over as a plain pointer, so the scene decides how
    // long it lives and the controller has to notice when it is gone.
    class EnemyAgent : public Engine::Behaviour, public INavMeshAgent {
    public:
        int calls = 0;
        void OnNavMeshUpdated() override { ++calls; }
    };
    auto* gone = GameObject::Create("Gone")->AddComponent<EnemyAgent>();
    auto* kept = GameObject::Create("Kept")->AddComponent<EnemyAgent>();
    NavMeshController::InvokeOrSubscribe(gone);
    NavMeshController::InvokeOrSubscribe(kept);
    Engine::Destroy(gone->gameObject());
    // After this frame the first agent no longer exists, so only the second one's counter may be
    // read below.
    world_.Step();
    NavMeshController::RecalculateNavMesh();
    FinishRebuild();
    EXPECT_EQ(kept->calls, 1);
}

}  // namespace
}  // namespace Lumaris::LevelSystem
