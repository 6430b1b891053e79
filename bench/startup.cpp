/*
 * Measures start-up at two depths: the Init scene inside this process, and a complete run of the
 * game binary as a child process. The first loads the game data once, then clears services and
 * persistent objects between iterations with the clock paused. The second waits for the child to
 * exit, so its time covers process creation and shutdown too.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "core/init/Initializer.h"
#include "core/loading/GameLoading.h"
#include "core/save/SaveController.h"
#include "core/tween/Tween.h"
#include "engine/platform/PersistentData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

extern char** environ;

namespace {

void UnloadServices() {
    Lumaris::GameLoading::UnloadStatic();
    Lumaris::Tween::UnloadStatic();
    Lumaris::SaveController::UnloadStatic();
    Lumaris::Initializer::UnloadStatic();
}

// The game's own start-up: its data loaded once, then per iteration the Init scene built, which runs every
// init module of the list (save, tweens, initializer settings, screen settings).
void BM_RunInitModules(benchmark::State& state) {
    Engine::TestWorld world;
    const Engine::TempFolder data;
    Engine::PersistentData::SetPath(data.Path().string());
    if (!Lumaris::Ironpact::GameSetup::Run({})) {
        state.SkipWithError("the game data did not load");
        return;
    }
    // Gives the first iteration the same starting point as the later ones, which follow the same
    // call.
    UnloadServices();
    for (auto _ : state) {
        Engine::SceneManager::LoadScene("Init");
        Engine::SceneManager::ProcessLoads();
        // Teardown is needed before the next load but is not part of start-up, so it runs with the
        // clock stopped.
        state.PauseTiming();
        UnloadServices();
        Engine::SceneManager::GetPersistentScene().DestroyAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RunInitModules)->Unit(benchmark::kMicrosecond);

// Follows Linux's link to the running binary, so the game is found beside the benchmark whatever
// the working directory: /build/bench leads to /build/ironpact.
std::string GamePath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ironpact").string();
}

// A whole process: start, data, window (or headless without a display), the first loading frame, exit.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const Engine::TempFolder data;
    std::vector<std::string> arguments{GamePath(), "--frames", "1", "--data-dir", data.Path().string()};
    if (!std::getenv("DISPLAY")) {
        arguments.emplace_back("--headless");
    }
    // These pointers refer to the strings' own buffers, so the argument list must be complete by
    // now and stay unchanged while children are started.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // posix_spawn finds the end of the arguments by this null entry.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The exit code is meaningful only after a normal exit, so that is tested first; a child
        // killed by a signal counts as failed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            // Breaking out instead of returning lets the file actions be destroyed below.
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
