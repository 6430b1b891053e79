#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/testing/TempFolder.h"

extern char** environ;

namespace {

std::string GamePath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ironpact").string();
}

struct Run {
    bool ok = false;
    double wallSeconds = 0.0;
    std::string output;
};

// One headless game process with these options; its standard output is kept, its log dropped.
Run RunGame(std::vector<std::string> options, const std::filesystem::path& folder) {
    const std::string outputFile = (folder / "stdout.txt").string();
    std::vector<std::string> arguments{GamePath(), "--headless", "--data-dir", folder.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(outputFile);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// The game time a bot run reports in its closing line; negative when it did not finish.
double BotGameSeconds(const Run& run) {
    std::smatch match;
    const std::regex doneLine(R"(\[Bot\] done: .* time ([0-9.]+))");
    return run.ok && std::regex_search(run.output, match, doneLine) ? std::stod(match[1]) : -1.0;
}

// The second level of world 1 played by the input bot, headless, in the game scene with stand-in enemies
// (the shipped scene has no enemy module yet): a run of two levels less a run of one, so start-up and
// the first menu do not count. "speedup" is that level's game time over its wall-clock time.
void BM_WholeLevelAgainstRealTime(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        const Engine::TempFolder oneLevel;
        const Engine::TempFolder twoLevels;
        const Run one = RunGame({"--scene", "BotFight", "--autoplay-levels", "1"}, oneLevel.Path());
        const Run two = RunGame({"--scene", "BotFight", "--autoplay-levels", "2"}, twoLevels.Path());
        const double oneGame = BotGameSeconds(one);
        const double twoGame = BotGameSeconds(two);
        if (oneGame < 0.0 || twoGame < 0.0) {
            state.SkipWithError("the bot did not finish the levels");
            break;
        }
        gameSeconds += twoGame - oneGame;
        wallSeconds += two.wallSeconds - one.wallSeconds;
        state.SetIterationTime(two.wallSeconds - one.wallSeconds);
    }
    if (wallSeconds > 0.0) {
        state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
        state.counters["speedup"] = gameSeconds / wallSeconds;
    }
}
BENCHMARK(BM_WholeLevelAgainstRealTime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Process start until the main menu takes taps, headless: the loading screen's minimum time passes on the
// fixed step, so only the work of loading and the frames' own cost count.
void BM_ProcessStartToInteractiveMenu(benchmark::State& state) {
    const Engine::TempFolder data;
    const std::filesystem::path script = data.Path() / "menu.txt";
    std::ofstream(script) << "wait-page UIMainMenu 30\nquit\n";
    for (auto _ : state) {
        const Run run = RunGame({"--input", script.string()}, data.Path());
        if (!run.ok) {
            state.SkipWithError("the menu did not open");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
    }
}
BENCHMARK(BM_ProcessStartToInteractiveMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
