#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// A line of the bot's standard output and the wall-clock second it arrived at.
struct TimedLine {
    double wallSeconds = 0.0;
    std::string text;
};

struct Run {
    bool ok = false;
    double wallSeconds = 0.0;
    std::vector<TimedLine> lines;
};

// One headless game process, its standard output and log read through a pipe as each line is flushed.
Run RunGame(const std::vector<std::string>& options, const std::filesystem::path& folder) {
    std::vector<std::string> arguments{GamePath(), "--headless", "--data-dir", folder.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    Run run;
    if (pipe(pipeEnds) != 0) {
        return run;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    close(pipeEnds[1]);
    const auto start = std::chrono::steady_clock::now();
    std::string pending;
    char buffer[4096];
    for (ssize_t count = 0; started && (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            run.lines.push_back({now, pending.substr(0, end)});
            pending.erase(0, end + 1);
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    if (started) {
        waitpid(child, &status, 0);
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The game time a progress line reports, or a negative number.
double GameSeconds(const std::string& line) {
    std::smatch match;
    static const std::regex time(R"( time ([0-9.]+))");
    return std::regex_search(line, match, time) ? std::stod(match[1]) : -1.0;
}

// The first level of world 1 played by the input bot, headless, in the game scene with stand-in enemies
// (the shipped scene has no enemy module yet), from the bot's line for its first room to its line for
// the completed level, so start-up and the menu do not count. "speedup" is the level's game time over
// its wall-clock time.
void BM_WholeLevelAgainstRealTime(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        const Engine::TempFolder data;
        const Run run = RunGame({"--scene", "BotFight", "--autoplay-levels", "1"}, data.Path());
        const TimedLine* first = nullptr;
        const TimedLine* complete = nullptr;
        for (const TimedLine& line : run.lines) {
            if (!first && line.text.starts_with("[Bot] room:")) {
                first = &line;
            } else if (line.text.starts_with("[Bot] level complete:")) {
                complete = &line;
            }
        }
        if (!run.ok || !first || !complete) {
            state.SkipWithError("the bot did not finish the level");
            break;
        }
        gameSeconds += GameSeconds(complete->text) - GameSeconds(first->text);
        wallSeconds += complete->wallSeconds - first->wallSeconds;
        state.SetIterationTime(complete->wallSeconds - first->wallSeconds);
    }
    if (wallSeconds > 0.0) {
        state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
        state.counters["speedup"] = gameSeconds / wallSeconds;
    }
}
BENCHMARK(BM_WholeLevelAgainstRealTime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Process start until the main menu takes taps (the script's next step is logged), headless: the loading
// screen's minimum time passes on the fixed step, so only the work of loading and the frames' own cost
// count.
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
        const TimedLine* menuOpen = nullptr;
        for (const TimedLine& line : run.lines) {
            if (line.text == "[Input] quit") {
                menuOpen = &line;
            }
        }
        if (!menuOpen) {
            state.SkipWithError("the script did not reach the menu");
            break;
        }
        state.SetIterationTime(menuOpen->wallSeconds);
    }
}
BENCHMARK(BM_ProcessStartToInteractiveMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
