/*
 * Runs the loading sequence in a world with a fixed step of 1/8 s, so that times and frame numbers
 * can be checked closely. Queued tasks run first, one per frame; then the next scene loads and the
 * minimum time is waited out, in manual mode also the game's ready mark; then listeners hear that
 * it is done and, a frame later, finished. The simple load runs the tasks alone. Tests with
 * several cases call TearDown and SetUp themselves to restart the static state.
 */
#include <stdexcept>
#include <utility>

#include "LoadingFixture.h"
#include "engine/platform/Debug.h"

namespace Lumaris {
namespace {

constexpr const char* kForgotReadyError =
    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.";

using GameLoadingTest = LoadingFixture;

TEST_F(GameLoadingTest, WithNoTasksTheSceneLoadStartsInTheFirstFrame) {
    GameLoading::LoadGameScene();
    ASSERT_TRUE(GameLoading::LoadingOperation());
    // No frame has been stepped yet: the load starts inside the call, and activation is held back
    // at first.
    EXPECT_FALSE(GameLoading::LoadingOperation()->allowSceneActivation);
}

TEST_F(GameLoadingTest, MinimumLoadingTimeCountsFromTheRoutineStart) {
    struct Case {
        const char* name;
        float taskSeconds;  // 0: no task
        double earliestFinish;
        double latestFinish;
    };
    // The windows leave a few frames of slack: 3.0 to 3.25 s for the first two rows, 5.0 to 5.75 s
    // for the last. If the minimum were counted after the tasks, the last row would take 8 s.
    const Case cases[] = {
        {"fast load waits for the minimum time", 0.0f, 3.0, 3.0 + 2 * kFrame},
        {"half a second of tasks is inside the minimum time", 0.5f, 3.0, 3.0 + 2 * kFrame},
        {"five seconds of tasks add no wait after the load", 5.0f, 5.0, 5.0 + 6 * kFrame},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        // Still set by the previous case; a value of zero or more would make StepUntilFinished
        // return at once. The world is kept and its clock runs on, so each case measures from
        // `start`.
        finishedAt = -1.0;
        const double start = world.Now();
        if (test.taskSeconds > 0.0f) {
            AddTimedTask(test.taskSeconds);
        }
        GameLoading::LoadGameScene();
        StepUntilFinished(start + 30.0);
        EXPECT_GE(finishedAt - start, test.earliestFinish);
        EXPECT_LE(finishedAt - start, test.latestFinish);
        EXPECT_EQ(ActiveSceneName(), "Game");
    }
}

TEST_F(GameLoadingTest, ListenersSeeTheExactSequenceAndFinishOneFrameAfterDone) {
    std::vector<std::pair<float, std::string>> seen;
    std::vector<std::string> order;
    GameLoading::OnLoading.Add([&](float state, std::string message) { seen.emplace_back(state, message); });
    GameLoading::OnLoadingFinished.Add([&] { order.push_back("finished"); });
    std::int64_t doneFrame = -1;
    std::int64_t finishedFrame = -1;
    GameLoading::OnLoading.Add([&](float state, const std::string&) {
        if (state == 4.0f) {
            doneFrame = Engine::Time::frameCount;
        }
    });
    GameLoading::OnLoadingFinished.Add([&] { finishedFrame = Engine::Time::frameCount; });

    GameLoading::LoadGameScene([&] { order.push_back("callback"); });
    StepUntilFinished();

    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), std::make_pair(0.0f, std::string("Loading..")));
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i], std::make_pair(1.0f, std::string("Loading.."))) << "entry " << i;
    }
    EXPECT_EQ(seen.back(), std::make_pair(4.0f, std::string("Done")));
    // One state-1 event per waiting frame: 3 s at 8 frames a second.
    EXPECT_EQ(seen.size() - 2, 24u);
    EXPECT_EQ(finishedFrame, doneFrame + 1);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "finished"}));
}

TEST_F(GameLoadingTest, SetLoadingMessageReportsTheLoadProgress) {
    std::vector<std::pair<float, std::string>> seen;
    GameLoading::LoadGameScene();
    // One frame lets the load make progress. The listener is added after it, so the first event
    // recorded is the one SetLoadingMessage sends itself.
    world.Step();
    GameLoading::OnLoading.Add([&](float state, std::string message) { seen.emplace_back(state, message); });
    GameLoading::SetLoadingMessage("Preparing");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, GameLoading::LoadingOperation()->progress());
    EXPECT_GT(seen[0].first, 0.0f);
    world.Step();
    EXPECT_EQ(seen.back().second, "Preparing") << "waiting frames show the latest message";
}

TEST_F(GameLoadingTest, TasksRunOnePerFrameInOrder) {
    auto finishAtOnce = [](ScriptedTask& task) { task.CompleteTask(CompleteStatus::Completed); };
    auto first = AddTask(finishAtOnce);
    auto second = AddTask(finishAtOnce);
    auto third = AddTask(finishAtOnce);
    GameLoading::SimpleLoad();
    StepUntilFinished();
    // Each task finishes inside its own activation, yet the next still waits for the following
    // frame.
    EXPECT_EQ(second->activatedInFrame, first->activatedInFrame + 1);
    EXPECT_EQ(third->activatedInFrame, second->activatedInFrame + 1);
    EXPECT_FALSE(GameLoading::LoadingOperation()) << "a simple load loads no scene";
    EXPECT_EQ(ActiveSceneName(), "Init");
}

TEST_F(GameLoadingTest, TaskAppendedFromACompletionRunsBeforeTheSceneLoad) {
    std::shared_ptr<ScriptedTask> appended;
    auto first = AddTask([](ScriptedTask& task) { task.CompleteTask(CompleteStatus::Completed); });
    // The queue grows while it is being worked through, and the new task must still come ahead of
    // the scene load.
    first->OnTaskCompleted.Add([&](CompleteStatus) {
        appended = AddTask([](ScriptedTask& task) {
            EXPECT_FALSE(GameLoading::LoadingOperation()) << "the scene load waits for every queued task";
            task.CompleteTask(CompleteStatus::Skipped);
        });
    });
    GameLoading::LoadGameScene();
    StepUntilFinished();
    ASSERT_TRUE(appended);
    EXPECT_TRUE(appended->IsFinished());
}

TEST_F(GameLoadingTest, ThrowingTaskEndsFailedAndTheSequenceGoesOn) {
    // The exception must not leave the sequence: it becomes the Failed status, and the next task
    // gets its turn.
    auto failing = AddTask([](ScriptedTask&) { throw std::runtime_error("no consent service"); });
    auto next = AddTask([](ScriptedTask& task) { task.CompleteTask(CompleteStatus::Completed); });
    GameLoading::SimpleLoad();
    StepUntilFinished();
    EXPECT_EQ(failing->Status(), CompleteStatus::Failed);
    EXPECT_TRUE(failing->IsFinished());
    EXPECT_TRUE(next->IsFinished());
    EXPECT_GE(finishedAt, 0.0);
}

TEST_F(GameLoadingTest, TaskCompletesOnlyOnceAndKeepsItsFirstStatus) {
    ScriptedTask task([](ScriptedTask&) {});
    int completions = 0;
    task.OnTaskCompleted.Add([&](CompleteStatus) { ++completions; });
    // The task is neither queued nor activated here; completing it directly is enough. The second
    // call changes nothing and tells no listener.
    task.CompleteTask(CompleteStatus::Skipped);
    task.CompleteTask(CompleteStatus::Failed);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(task.Status(), CompleteStatus::Skipped);
}

TEST_F(GameLoadingTest, ManualModeWaitsForReadyAndComplainsOnceAtTenSeconds) {
    struct Case {
        double readyAfterMinimum;
        int errors;
    };
    // The complaint is due 10 s after the 3 s minimum, at 13 s. In the first case the clock is
    // already at 12.5 s when the loop tests for 7 s, so ready comes at 12.5 s, just in time; in
    // the second the loop runs on to 15 s.
    for (const Case test : {Case{4.0, 0}, Case{12.0, 1}}) {
        SCOPED_TRACE(test.readyAfterMinimum);
        TearDown();
        SetUp();
        world.Log().Clear();
        finishedAt = -1.0;
        const double start = world.Now();
        GameLoading::EnableManualControlMode();
        GameLoading::LoadGameScene();
        world.StepSeconds(3.0 + 9.5);
        EXPECT_EQ(world.Log().CountContaining(kForgotReadyError), 0) << "nothing before the 10 s mark";
        EXPECT_LT(finishedAt, 0.0) << "the screen stays up until the game is ready";
        while (world.Now() - start < 3.0 + test.readyAfterMinimum) {
            world.Step();
        }
        GameLoading::MarkAsReadyToHide();
        // The argument is a point in world time, not a duration.
        StepUntilFinished(world.Now() + 1.0);
        EXPECT_GE(finishedAt, 0.0);
        // Goes past the 13 s mark in the first case too, so a complaint still pending after the
        // finish would show up.
        world.StepSeconds(2.0);
        EXPECT_EQ(world.Log().CountContaining(kForgotReadyError), test.errors);
    }
}

TEST_F(GameLoadingTest, MissingNextSceneIsAnErrorAndLoadingNeverFinishes) {
    // Scene 1 is the last in the build list, so there is no next one to load.
    Engine::SceneManager::LoadScene(1);
    Engine::SceneManager::ProcessLoads();
    GameLoading::LoadGameScene();
    world.StepSeconds(4.0);
    EXPECT_TRUE(world.Log().Contains("[Loading]: First scene is missing!"));
    EXPECT_LT(finishedAt, 0.0);
}

TEST_F(GameLoadingTest, SecondCallWhileRunningIsIgnoredWithAWarning) {
    // This task never completes by itself, which keeps the first sequence open during the two
    // extra calls.
    auto task = AddTask([](ScriptedTask&) {});
    GameLoading::LoadGameScene();
    GameLoading::LoadGameScene();
    GameLoading::SimpleLoad();
    EXPECT_EQ(world.Log().CountContaining("already running"), 2);
    task->CompleteTask(CompleteStatus::Completed);
    StepUntilFinished();
    EXPECT_EQ(ActiveSceneName(), "Game") << "the first sequence still finishes";
}

TEST_F(GameLoadingTest, WithoutTheTweenModuleLoadingCannotStart) {
    // The fixture has started the tweens, so they are taken away before the call, which then logs
    // one error and leaves nothing running.
    Tween::UnloadStatic();
    GameLoading::LoadGameScene();
    EXPECT_EQ(world.Log().CountContaining("[Loading]: The tween module is not started"), 1);
    EXPECT_FALSE(GameLoading::IsRunning());
}

}  // namespace
}  // namespace Lumaris
