#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loading/GameLoading.h"
#include "core/loading/LoadingTask.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris {

// A task that does whatever the test gives it when activated.
class ScriptedTask : public LoadingTask {
public:
    explicit ScriptedTask(std::function<void(ScriptedTask&)> work) : work_(std::move(work)) {}
    std::int64_t activatedInFrame = -1;

protected:
    void OnTaskActivated() override {
        activatedInFrame = Engine::Time::frameCount;
        work_(*this);
    }

private:
    std::function<void(ScriptedTask&)> work_;
};

// Frames of 1/8 s (sums of it are exact), a live tween component and a build list of the first scene
// followed by "Game", with the first one loaded.
class LoadingFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 0.125f;

protected:
    void SetUp() override {
        Engine::SceneManager::SetBuildList(
            {{"Init", [](Engine::Scene&) {}}, {"Game", [](Engine::Scene&) {}}});
        Engine::SceneManager::LoadScene(0);
        Engine::SceneManager::ProcessLoads();
        Engine::GameObject* host = Engine::GameObject::Create("Tween");
        host->AddComponent<Tween>()->Init(300, 30, 30);
        GameLoading::OnLoadingFinished.Add([this] { finishedAt = world.Now(); });
    }
    void TearDown() override {
        GameLoading::UnloadStatic();
        Tween::UnloadStatic();
    }

    std::shared_ptr<ScriptedTask> AddTask(std::function<void(ScriptedTask&)> work) {
        auto task = std::make_shared<ScriptedTask>(std::move(work));
        GameLoading::AddTask(task);
        return task;
    }
    // A task that finishes `seconds` of real time after it starts.
    std::shared_ptr<ScriptedTask> AddTimedTask(float seconds) {
        return AddTask([seconds](ScriptedTask& task) {
            Tween::DelayedCall(
                seconds, [&task] { task.CompleteTask(CompleteStatus::Completed); }, true);
        });
    }
    // Steps until loading has finished or the time is up.
    void StepUntilFinished(double maxSeconds = 30.0) {
        while (finishedAt < 0.0 && world.Now() < maxSeconds) {
            world.Step();
        }
    }
    std::string ActiveSceneName() const { return Engine::SceneManager::GetActiveScene().name(); }

    Engine::TestWorld world{kFrame};
    double finishedAt = -1.0;
};

}  // namespace Lumaris
