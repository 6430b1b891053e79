/*
 * Runs the loading sequence as a single routine on the tween component, with its state in statics.
 * LoadGameScene and SimpleLoad both pass CanStart, then work through the task list; the former
 * goes on to load the next scene and hold the loading screen. Progress and messages go out through
 * OnLoading, and both routes end in Finish. Tasks should be queued before the sequence gets past
 * its task step, since later ones wait for another run.
 */
#include "core/loading/GameLoading.h"

#include "core/tween/Tween.h"
#include "engine/platform/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Lumaris {

GameLoading::LoadingCallback GameLoading::OnLoading;
SimpleCallback GameLoading::OnLoadingFinished;
std::shared_ptr<Engine::AsyncOperation> GameLoading::loadingOperation;
bool GameLoading::isReadyToHide = false;
bool GameLoading::manualControlMode = false;
bool GameLoading::isRunning = false;
std::string GameLoading::loadingMessage;
std::vector<std::shared_ptr<LoadingTask>> GameLoading::loadingTasks;

void GameLoading::LoadGameScene(std::function<void()> onSceneLoaded) {
    if (CanStart()) {
        SetLoadingMessage("Loading..");
        Start(LoadGameSceneRoutine(std::move(onSceneLoaded)));
    }
}

void GameLoading::SimpleLoad(std::function<void()> onSceneLoaded) {
    if (CanStart()) {
        Start(SimpleLoadRoutine(std::move(onSceneLoaded)));
    }
}

bool GameLoading::CanStart() {
    if (isRunning) {
        Engine::Debug::LogWarning(
            "[Loading]: The loading sequence is already running; this call is ignored.");
        return false;
    }
    // The sequence is a routine of the tween component: without the tween module nothing would ever run.
    if (!Tween::Instance()) {
        Engine::Debug::LogError("[Loading]: The tween module is not started, so the game cannot be loaded.");
        return false;
    }
    return true;
}

void GameLoading::Start(Engine::Routine routine) {
    // Set before the routine is handed over, so that a second call in the same frame is already
    // turned away.
    isRunning = true;
    Tween::InvokeRoutine(std::move(routine));
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    if (task) {
        loadingTasks.push_back(std::move(task));
    }
}

float GameLoading::CurrentProgress() {
    // Before the first scene load there is no operation, so messages sent while tasks run report
    // 0.
    return loadingOperation ? loadingOperation->progress() : 0.0f;
}

void GameLoading::SetLoadingMessage(const std::string& message) {
    loadingMessage = message;
    OnLoading.Invoke(CurrentProgress(), loadingMessage);
}

// Each task is looked at once a frame and costs at least one frame; tasks appended meanwhile still run.
Engine::Routine GameLoading::RunTasks() {
    std::size_t index = 0;
    while (index < loadingTasks.size()) {
        // This copy of the shared pointer keeps the task alive across the wait, even if the list
        // grows or is cleared meanwhile.
        const std::shared_ptr<LoadingTask> task = loadingTasks[index];
        if (!task->IsActive()) {
            task->Activate();
        }
        // Finished tasks stay in the list, so a later sequence passes over them at one frame each
        // without activating them again.
        if (task->IsFinished()) {
            ++index;
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine GameLoading::LoadGameSceneRoutine(std::function<void()> onSceneLoaded) {
    // Discards any MarkAsReadyToHide made before the sequence; one made while the tasks run still
    // counts.
    isReadyToHide = false;
    const double start = Engine::Time::realtimeSinceStartup();
    co_await RunTasks();

    // The next scene in build order: with two scenes, index 0 leads to 1, while index 1 gives 2
    // and ends in the error below.
    const int sceneIndex = Engine::SceneManager::GetActiveScene().buildIndex() + 1;
    if (sceneIndex >= Engine::SceneManager::sceneCountInBuildSettings()) {
        Engine::Debug::LogError("[Loading]: First scene is missing!");
        // Lets a new call start after this failure. Neither onSceneLoaded nor OnLoadingFinished is
        // called on this path.
        isRunning = false;
        co_return;
    }
    // Counted from before the tasks: tasks taking 2 seconds leave 1 second of minimum time, and
    // tasks taking over 3 leave none.
    const double minimumFinish = start + MINIMUM_LOADING_TIME;
    loadingOperation = Engine::SceneManager::LoadSceneAsync(sceneIndex);
    // Holds the loaded scene back until the loop sees progress of at least 0.9.
    loadingOperation->allowSceneActivation = false;
    double now = Engine::Time::realtimeSinceStartup();
    while (!loadingOperation->isDone() || now < minimumFinish) {
        co_await Engine::NextFrame{};
        now = Engine::Time::realtimeSinceStartup();
        OnLoading.Invoke(1.0f, loadingMessage);
        if (loadingOperation->progress() >= 0.9f) {
            loadingOperation->allowSceneActivation = true;
        }
    }
    if (manualControlMode) {
        // The check runs once, after the delay, and only logs; the loop below keeps waiting for
        // the flag however long it takes.
        Tween::DelayedCall(MANUAL_MODE_WARNING_DELAY, [] {
            if (!isReadyToHide) {
                Engine::Debug::LogError(
                    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading "
                    "process.");
            }
        });
        while (!isReadyToHide) {
            co_await Engine::NextFrame{};
        }
    }
    OnLoading.Invoke(4.0f, "Done");
    // Gives listeners one frame to react to "Done" before the sequence finishes.
    co_await Engine::NextFrame{};
    Finish(onSceneLoaded);
}

Engine::Routine GameLoading::SimpleLoadRoutine(std::function<void()> onSceneLoaded) {
    co_await RunTasks();
    Finish(onSceneLoaded);
}

void GameLoading::Finish(const std::function<void()>& onSceneLoaded) {
    // Cleared before the callbacks, so that either of them may start a new sequence.
    isRunning = false;
    if (onSceneLoaded) {
        onSceneLoaded();
    }
    OnLoadingFinished.Invoke();
}

void GameLoading::UnloadStatic() {
    OnLoading.Clear();
    OnLoadingFinished.Clear();
    loadingOperation.reset();
    isReadyToHide = false;
    manualControlMode = false;
    isRunning = false;
    loadingMessage.clear();
    loadingTasks.clear();
}

}  // namespace Lumaris
