#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/loading/LoadingTask.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Lumaris {

// The loading sequence that runs once after start-up: queued tasks one by one, then the next scene of
// the build list loaded behind the loading screen, kept up for a minimum time.
class GameLoading {
public:
    static constexpr float MINIMUM_LOADING_TIME = 3.0f;
    static constexpr float MANUAL_MODE_WARNING_DELAY = 10.0f;

    using LoadingCallback = Engine::Event<float, std::string>;
    static LoadingCallback OnLoading;
    static SimpleCallback OnLoadingFinished;

    // Tasks, then the scene load with the loading screen. A second call while a sequence runs is ignored.
    static void LoadGameScene(std::function<void()> onSceneLoaded = {});
    // Tasks only.
    static void SimpleLoad(std::function<void()> onSceneLoaded = {});

    static void AddTask(std::shared_ptr<LoadingTask> task);
    static void SetLoadingMessage(const std::string& message);
    static void MarkAsReadyToHide() { isReadyToHide = true; }
    static void EnableManualControlMode() { manualControlMode = true; }

    static bool IsRunning() { return isRunning; }
    static const std::shared_ptr<Engine::AsyncOperation>& LoadingOperation() { return loadingOperation; }
    static const std::vector<std::shared_ptr<LoadingTask>>& LoadingTasks() { return loadingTasks; }

    static void UnloadStatic();

private:
    static bool CanStart();
    static void Start(Engine::Routine routine);
    static Engine::Routine RunTasks();
    static Engine::Routine LoadGameSceneRoutine(std::function<void()> onSceneLoaded);
    static Engine::Routine SimpleLoadRoutine(std::function<void()> onSceneLoaded);
    static void Finish(const std::function<void()>& onSceneLoaded);
    static float CurrentProgress();

    static std::shared_ptr<Engine::AsyncOperation> loadingOperation;
    static bool isReadyToHide;
    static bool manualControlMode;
    static bool isRunning;
    static std::string loadingMessage;
    static std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
};

}  // namespace Lumaris
