/*
 * Starts the program: it parses the command line, answers help and version requests, loads an
 * optional input script and then runs the game loop. Command line and script errors return 2
 * before the loop starts; otherwise the loop's own exit code is returned after the game is shut
 * down.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/InputScript.h"
#include "engine/app/CommandLine.h"
#include "engine/app/GameLoop.h"
#include "engine/platform/Application.h"

namespace {

constexpr const char* kCompany = "Lumaris";
constexpr const char* kProduct = "Ironpact";
constexpr const char* kDescription = "Ironpact: a top-down squad shooter.";

}  // namespace

int main(int argc, char** argv) {
    Engine::Application::SetIdentity(kCompany, kProduct);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = Engine::CommandLine::Parse(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "ironpact: %s\nTry 'ironpact --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Engine::CommandLine::Usage("ironpact", kDescription).c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("ironpact %s\n", IRONPACT_VERSION);
        return 0;
    }
    Lumaris::Ironpact::InputScript::Result script;
    if (!parsed.options.inputScript.empty()) {
        script = Lumaris::Ironpact::InputScript::Load(parsed.options.inputScript);
        if (!script.ok()) {
            std::fprintf(stderr, "ironpact: --input: %s\n", script.error.c_str());
            return 2;
        }
    }
    // The callback holds references to locals of main, which stay alive until Run returns. It
    // moves the steps out of the script, so a second call would pass on an empty list.
    const int exitCode = Engine::GameLoop::Run(parsed.options, [&parsed, &script] {
        return Lumaris::Ironpact::GameSetup::Run(parsed.options, std::move(script.steps));
    });
    Lumaris::Ironpact::GameSetup::Shutdown();
    return exitCode;
}
