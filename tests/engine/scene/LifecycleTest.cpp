/*
 * Pins down when behaviours receive their callbacks and when objects and scenes come and go.
 * Recorder writes each callback into the shared events vector, and the tests compare that list
 * after creating, toggling or destroying objects and stepping the world. SetUp empties the vector,
 * and tests clear it again midway to leave setup callbacks out of the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

std::vector<std::string> events;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& what) { events.push_back(label_ + "." + what); }
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    // Steps of 0.02 seconds; the expected lists hold one FixedUpdate for one such step.
    TestWorld world{0.02f};
};

TEST_F(LifecycleTest, CallsArriveInFrameOrder) {
    GameObject::Create("A")->AddComponent<Recorder>();
    // Both calls happen inside AddComponent, before any frame; Start waits for the first Step.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    events.clear();
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* object = GameObject::Create("A");
    // Must come before AddComponent, which would otherwise call Awake immediately.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(events.empty());
    object->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenButNotTheirOwnFlag) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>("child");
    events.clear();
    parent->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"child.OnDisable"}));
    // The child's own flag stays true, so only its place under an inactive parent makes it
    // inactive.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    world.Step();
    EXPECT_EQ(events.size(), 1u) << "no updates while inactive";
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoNull) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // Ref turns false once its target is destroyed, so it can be tested after the frame in which a
    // raw pointer would dangle.
    Ref<Recorder> recorder = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    world.Step();
    // The earlier Step has already delivered Start, so the list below begins with FixedUpdate.
    events.clear();

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still alive until the frame ends";
    world.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(events, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable",
                                                "r.OnDestroy"}))
        << "a destroyed object finishes its frame";
    EXPECT_TRUE(SceneManager::GetActiveScene().GetAllGameObjects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> object = GameObject::Create("A");
    // Four steps reach 0.08 seconds, short of the delay, and six reach 0.12, past it. The fifth
    // lands on about 0.1, where float rounding could decide, so nothing is checked there.
    Destroy(object.Get(), 0.1f);
    world.Step(4);
    EXPECT_TRUE(object);
    world.Step(2);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, ReusedSlotDoesNotRevive) {
    Ref<GameObject> first = GameObject::Create("A");
    Destroy(first.Get());
    world.Step();
    GameObject* second = GameObject::Create("B");
    // Even if B takes over the storage A had, the old handle must stay null, while a new handle to
    // B resolves to B.
    EXPECT_FALSE(first);
    EXPECT_EQ(Ref<GameObject>(second).Get(), second);
}

TEST_F(LifecycleTest, SceneLoadHoldsAtNinetyPercentUntilAllowed) {
    // Pairs each scene name with the function that fills the scene when it loads.
    SceneManager::SetBuildList({{"First", [](Scene&) { GameObject::Create("InFirst"); }},
                                {"Second", [](Scene&) { GameObject::Create("InSecond"); }}});
    SceneManager::LoadScene("First");
    world.Step();
    GameObject* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);

    auto load = SceneManager::LoadSceneAsync("Second");
    // Set before the first Step, so the load cannot activate the scene. Progress then stays at 0.9
    // and First remains active however many frames pass.
    load->allowSceneActivation = false;
    world.Step(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");

    load->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_NE(SceneManager::FindObjectOfType<Transform>(), nullptr);
    auto names = std::vector<std::string>();
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
        for (GameObject* object : scene->GetAllGameObjects()) {
            names.push_back(object->name());
        }
    }
    // InFirst went away with its scene, while Kept survived the load and is listed after the new
    // scene's object.
    EXPECT_EQ(names, (std::vector<std::string>{"InSecond", "Kept"}));
}

}  // namespace
}  // namespace Engine
