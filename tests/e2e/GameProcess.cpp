/*
 * Runs the game as a child process for the end-to-end tests and gathers what it leaves behind:
 * exit code, output, screenshot and save. RunGame forks, sets up the child's environment, waits
 * with a deadline and reads the captured output back. RunWithScreenshot builds on it and loads the
 * picture once the game has ended, and the probe functions then compare single pixels of such a
 * picture. The save helpers go through the separate save tool and work on the "save" folder inside
 * a run's data folder.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e/PrivateDisplay.h"

namespace E2E {

std::string GamePath() {
    return std::string(IRONPACT_BINARY_DIR) + "/bin/ironpact";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and `pattern`
// then holds the real path. Returns an empty string if the folder can't be made.
std::string MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        return {};
    }
    return pattern;
}

RunResult RunGame(const std::vector<std::string>& arguments, int timeoutSeconds) {
    // Lives until the function returns, so the server is stopped only after the game has been
    // waited for.
    const PrivateDisplay display;
    if (!display.IsRunning()) {
        std::fprintf(stderr, "No display of its own (%s): the game runs offscreen.\n",
                     display.error().c_str());
    }
    const std::string folder = MakeTempFolder("ironpact-run");
    const std::string outPath = folder + "/stdout.txt";
    const std::string errPath = folder + "/stderr.txt";
    const pid_t child = fork();
    if (child == 0) {
        // Output goes to files, not pipes: the parent reads nothing until the child ends, and a
        // full pipe would block the game.
        std::freopen(outPath.c_str(), "w", stdout);
        std::freopen(errPath.c_str(), "w", stderr);
        if (display.IsRunning()) {
            setenv("DISPLAY", display.name().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
        } else {
            // Without this the game would inherit the caller's DISPLAY and could still find the
            // desktop there.
            unsetenv("DISPLAY");
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        }
        setenv("ALSOFT_DRIVERS", "null", 1);
        // A test window has no screensaver to hold off; asking the session bus leaks inside its library.
        setenv("SDL_VIDEO_ALLOW_SCREENSAVER", "1", 1);
        // What the session bus library still leaks is its own; the game's leaks are all reported.
        setenv("LSAN_OPTIONS", "suppressions=" IRONPACT_TEST_DATA "/sanitizers/system-leaks.supp", 1);
        // The guard is loaded before the sanitizer runtime, which must be told that this is intended.
        setenv("LD_PRELOAD", IRONPACT_NETWORK_GUARD, 1);
        // Options already set by the caller are kept, and the new one is appended after a colon.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        // `all` owns the strings that argv points into, so it must not change once the pointers
        // are taken. execv needs the closing null pointer.
        std::vector<std::string> all{GamePath()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, which must not run or be flushed twice.
        _exit(127);
    }
    RunResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so this polls every 10 ms until
    // it ends or the deadline passes.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Blocks until the killed child is reaped, which leaves no zombie and fills `status`
            // for the lines below.
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal, the timeout's SIGKILL included, has no exit code and is reported
    // as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadFile(outPath);
    result.errors = ReadFile(errPath);
    std::filesystem::remove_all(folder);
    return result;
}

std::string LastLineStartingWith(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    std::string line;
    std::string last;
    while (std::getline(lines, line)) {
        // rfind with position 0 can match only at the start of the line, so it tests a prefix
        // without searching the rest.
        if (line.rfind(prefix, 0) == 0) {
            last = line;
        }
    }
    return last;
}

// Asks for four channels so that At can count four bytes per pixel. On failure `rgba` stays empty,
// and callers test that with empty().
Image LoadPng(const std::string& path) {
    Image image;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (pixels) {
        image.rgba.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 4);
        stbi_image_free(pixels);
    }
    return image;
}

ShotRun RunWithScreenshot(const std::string& scene, int frames, const std::string& folder) {
    const std::string shot = folder + "/frame" + std::to_string(frames) + ".png";
    std::vector<std::string> arguments{
        "--fixed-step", "--frames", std::to_string(frames), "--screenshot", shot, "--data-dir", folder};
    if (!scene.empty()) {
        arguments.insert(arguments.end(), {"--scene", scene});
    }
    // The run has to finish before the picture is loaded. If the game wrote none, the image is
    // empty while the exit code and errors remain for the test to show.
    ShotRun result{RunGame(arguments), {}};
    result.image = LoadPng(shot);
    return result;
}

Colour ColourAt(const Image& image, int x, int y) {
    const unsigned char* pixel = image.At(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

void ExpectProbes(const Image& image, const std::vector<Probe>& probes, const std::string& shot) {
    // This ends only the helper, not the calling test, which goes on after the failure.
    ASSERT_FALSE(image.empty()) << shot;
    // Both axes use the height's scale, so a 1920 x 1080 shot gives 1.5 and a probe at (640, 360)
    // reads pixel (960, 540). Probes land correctly only on shots of the same 16:9 shape.
    const float scale = static_cast<float>(image.height) / 720.0f;
    for (const Probe& probe : probes) {
        const int x = static_cast<int>(static_cast<float>(probe.x) * scale);
        const int y = static_cast<int>(static_cast<float>(probe.y) * scale);
        const Colour colour = ColourAt(image, x, y);
        EXPECT_TRUE(probe.expected(colour)) << shot << ": " << probe.what << " at " << x << "," << y << ": "
                                            << colour.r << "," << colour.g << "," << colour.b;
    }
}

void ExpectProbes(const std::string& shot, const std::vector<Probe>& probes) {
    ExpectProbes(LoadPng(shot), probes, shot);
}

namespace {

std::string SaveTool() {
    return (std::filesystem::path(GamePath()).parent_path() / "ironpact-save").string();
}

// Appended, not "'" + text: GCC 12 at -O3 warns falsely on that form.
std::string Quoted(const std::string& text) {
    // Within single quotes the shell leaves the JSON's double quotes and braces alone.
    std::string quoted = "'";
    quoted.append(text).append("'");
    return quoted;
}

void RunSaveTool(const std::string& command) {
    // The failure isn't fatal: the test is marked as failed and carries on.
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command;
    }
}

}  // namespace

void SetSaveObject(const std::string& folder, const std::string& name, const std::string& json) {
    RunSaveTool(Quoted(SaveTool()) + " set " + Quoted(folder + "/save") + " " + Quoted(name) + " " +
                Quoted(json));
}

std::string DumpSave(const std::string& folder) {
    const std::string out = folder + "/dump.txt";
    // Standard error is sent to the file as well, so when the tool fails its message appears in
    // the returned text.
    RunSaveTool(Quoted(SaveTool()) + " dump " + Quoted(folder + "/save") + " > " + Quoted(out) + " 2>&1");
    return ReadFile(out);
}

}  // namespace E2E
