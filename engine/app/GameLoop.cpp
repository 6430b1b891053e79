#include "engine/app/GameLoop.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/SceneDigest.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

std::vector<std::string> requestedScreenshots;

void TakeScreenshot(const std::string& path) {
    if (!Renderer::Get().Screenshot(path)) {
        Debug::LogError(Format("Could not write the screenshot '{0}'", path));
    }
}

void OpenWindow(const AppOptions& options) {
    if (!options.headless &&
        Window::Create(Application::productName(), options.windowWidth, options.windowHeight)) {
        return;
    }
    if (!options.headless) {
        std::fprintf(stderr, "No window could be opened (%s): running headless.\n",
                     Window::lastError().c_str());
    }
    Window::CreateHeadless(options.windowWidth, options.windowHeight);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::SetFocused(true);
            Runtime::SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SetFocused(false);
            Runtime::SendApplicationFocus(false);
            break;
        default:
            break;
    }
}

// Device events go to the input module; window events are the loop's own.
void PumpEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (Input::HandleEvent(event)) {
            continue;
        }
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        }
    }
}

bool PrepareDataFolder(const AppOptions& options) {
    if (options.dataDir.empty()) {
        return true;
    }
    if (!PersistentData::SetPath(options.dataDir)) {
        std::fprintf(stderr, "ironpact: cannot use data folder '%s'\n", options.dataDir.c_str());
        return false;
    }
    return true;
}

}  // namespace

int GameLoop::Run(const AppOptions& options, const std::function<bool()>& setup) {
    if (!options.logFile.empty() && !Debug::OpenLogFile(options.logFile)) {
        std::fprintf(stderr, "ironpact: cannot open log file '%s'\n", options.logFile.c_str());
        return 2;
    }
    if (!PrepareDataFolder(options)) {
        return 2;
    }
    Random::InitState(options.seed);
    OpenWindow(options);
    Input::Init();
    // Headless and fixed-step runs are deterministic: real time advances by one fixed frame per frame,
    // and only scripted input counts.
    const bool fixedStep = Window::IsHeadless() || options.fixedStep;
    Input::IgnoreRealDevices(fixedStep);
    NavMeshSurface::SetWaitForBuilds(fixedStep);
    if (Window::IsHeadless()) {
        AudioDevice::StaySilent();
    }
    double simulatedTime = 0.0;
    if (fixedStep) {
        Time::SetClock([&simulatedTime] { return simulatedTime; });
    }
    if (!setup()) {
        Runtime::Shutdown();
        Window::Close();
        return 1;
    }
    SceneManager::ProcessLoads();

    std::int64_t frame = 0;
    double lastTime = Time::realtimeSinceStartup();
    FrameLimiter limiter;
    while (!Application::isQuitRequested() && (!options.frames || frame < *options.frames)) {
        PumpEvents();
        float delta = kHeadlessFrameDelta;
        if (fixedStep) {
            simulatedTime += kHeadlessFrameDelta;
        } else {
            const double now = Time::realtimeSinceStartup();
            delta = static_cast<float>(now - lastTime);
            lastTime = now;
        }
        Runtime::Step(delta);
        ++frame;
        const bool lastFrame = options.frames && frame == *options.frames;
        if (lastFrame && !options.screenshot.empty()) {
            TakeScreenshot(options.screenshot);
        }
        for (const std::string& path : std::exchange(requestedScreenshots, {})) {
            TakeScreenshot(path);
        }
        Window::Swap();
        if (!fixedStep) {
            limiter.Wait();
        }
    }
    Runtime::SendApplicationQuit();
    PlayerPrefs::Save();
    const std::uint64_t digest = SceneDigest::Compute();
    Runtime::Shutdown();
    Input::Shutdown();
    Window::Close();
    Time::SetClock(nullptr);
    Debug::CloseLogFile();
    if (options.frames || options.autoplay) {
        std::printf("frames=%lld digest=%s\n", static_cast<long long>(frame),
                    SceneDigest::ToHex(digest).c_str());
    }
    return Application::exitCode();
}

void GameLoop::RequestScreenshot(std::string path) {
    requestedScreenshots.push_back(std::move(path));
}

}  // namespace Engine
