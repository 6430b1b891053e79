/*
 * Checks when coroutines start, wait, resume and stop. Routines run on a Host component and append
 * to the shared marks vector, mostly the frame number, so each expected list tells in which frame
 * a piece of code ran. StartCoroutine runs a routine up to its first wait at once, in frame 0;
 * each world.Step() then advances one frame of 0.1 seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

class Host : public Behaviour {};

std::vector<std::int64_t> marks;

Routine MarkEachFrame(int count) {
    for (int i = 0; i < count; ++i) {
        marks.push_back(Time::frameCount);
        co_await NextFrame{};
    }
}

// The hundreds tell which line left the mark and the rest is the frame: 201 is the second mark,
// made in frame 1.
Routine Inner() {
    marks.push_back(100 + Time::frameCount);
    co_await NextFrame{};
    marks.push_back(200 + Time::frameCount);
}

Routine Outer() {
    co_await Inner();
    marks.push_back(300 + Time::frameCount);
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        marks.clear();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    TestWorld world{0.1f};
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    host->StartCoroutine(MarkEachFrame(3));
    world.Step(3);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, WaitForSecondsUsesScaledTime) {
    auto routine = []() -> Routine {
        // Two steps give 0.2 seconds, still too short; the third gives 0.3, so the mark is 3.
        co_await WaitForSeconds{0.25f};
        marks.push_back(Time::frameCount);
    };
    host->StartCoroutine(routine());
    world.Step(2);
    EXPECT_TRUE(marks.empty());
    world.Step();
    EXPECT_EQ(marks, (std::vector<std::int64_t>{3}));
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    // Scaled time stands still, yet the wait ends in frame 3, as unscaled time passes 0.25
    // seconds.
    Time::timeScale = 0.0f;
    auto routine = []() -> Routine {
        co_await WaitForSecondsRealtime{0.25f};
        marks.push_back(Time::frameCount);
    };
    host->StartCoroutine(routine());
    world.Step(3);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{3}));
}

TEST_F(RoutineTest, WaitUntilAndOperation) {
    bool flag = false;
    auto operation = std::make_shared<AsyncOperation>();
    // The captures live in the lambda object, not in the coroutine, so the lambda needs a name
    // that outlives every resume; a temporary would leave them dangling.
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        marks.push_back(1);
        co_await operation;
        marks.push_back(2);
    };
    host->StartCoroutine(routine());
    world.Step(2);
    EXPECT_TRUE(marks.empty());
    flag = true;
    world.Step();
    EXPECT_EQ(marks, (std::vector<std::int64_t>{1}));
    operation->Complete();
    world.Step();
    EXPECT_EQ(marks, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndResumesCallerWhenDone) {
    host->StartCoroutine(Outer());
    world.Step(2);
    // Inner starts within Outer's first run and leaves 100. In frame 1 it leaves 201 and ends, and
    // Outer continues in that same frame with 301.
    EXPECT_EQ(marks, (std::vector<std::int64_t>{100, 201, 301}));
}

TEST_F(RoutineTest, DisablingTheOwnerStopsItsRoutines) {
    RoutineHandle handle = host->StartCoroutine(MarkEachFrame(10));
    world.Step();
    host->SetEnabled(false);
    EXPECT_FALSE(handle.IsRunning());
    host->SetEnabled(true);
    world.Step(3);
    // Enabling the host again does not bring the routine back.
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    RoutineHandle handle = host->StartCoroutine(MarkEachFrame(10));
    // Destruction waits for the end of the frame, so the routine still runs in frame 1 and leaves
    // its second mark.
    Destroy(host->gameObject());
    world.Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(RoutineTest, StopOneKeepsTheOthers) {
    RoutineHandle first = host->StartCoroutine(MarkEachFrame(10));
    host->StartCoroutine(MarkEachFrame(2));
    // The first routine has already left its 0 and keeps it; the later 0 and 1 come from the
    // second.
    host->StopCoroutine(first);
    world.Step(3);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 0, 1}));
}

TEST_F(RoutineTest, RoutineThatDisablesItsOwnerStopsSafely) {
    auto routine = [this]() -> Routine {
        co_await NextFrame{};
        // The running body is not cut off here: it goes on to its next co_await, leaving 1, and is
        // never resumed to leave 2.
        host->gameObject()->SetActive(false);
        marks.push_back(1);
        co_await NextFrame{};
        marks.push_back(2);
    };
    RoutineHandle handle = host->StartCoroutine(routine());
    world.Step(3);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{1}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, InvokeCallsAfterDelay) {
    host->Invoke([] { marks.push_back(Time::frameCount); }, 0.2f);
    world.Step(3);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{2}));
}

}  // namespace
}  // namespace Engine
