#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Writes a report when the process dies of SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT:
// "<folder>/crash-<UTC>-<pid>.txt" with "<product> crash report 1", the version, the signal, the last 64
// breadcrumbs and a backtrace of module names and offsets. The handler runs in a broken process, so it only
// uses what is async-signal-safe: buffers prepared by Install, write(2), no allocation and no locks. It then
// restores the default action and raises the signal again, so the process still dies of it.
class CrashReporter {
public:
    static constexpr int BREADCRUMB_COUNT = 64;
    static constexpr std::size_t BREADCRUMB_LENGTH = 160;

    // False, with the reason logged, when the folder cannot be made.
    static bool Install(const std::string& folder, std::string_view product, std::string_view version);
    // Keeps a short line for the next report (longer ones are cut). Any thread.
    static void Log(std::string_view breadcrumb);
    static bool IsInstalled();
};

}  // namespace Engine
