#include <cstdio>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/app/CommandLine.h"
#include "engine/app/GameLoop.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = Engine::CommandLine::Parse(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "ironpact: %s\nTry 'ironpact --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Engine::CommandLine::Usage("ironpact").c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("ironpact %s\n", IRONPACT_VERSION);
        return 0;
    }
    const int exitCode = Engine::GameLoop::Run(
        parsed.options, [&parsed] { return Lumaris::Ironpact::GameSetup::Run(parsed.options); });
    Lumaris::Ironpact::GameSetup::Shutdown();
    return exitCode;
}
