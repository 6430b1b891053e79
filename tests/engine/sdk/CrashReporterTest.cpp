/*
 * Crashes a forked child on purpose and has the parent examine the report it leaves. The child
 * installs the reporter, logs breadcrumbs and aborts; the parent waits for it, then checks how it
 * died, the report's file name and its text.
 */
#include "engine/sdk/CrashReporter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/testing/TempFolder.h"

namespace Engine {
namespace {

// Returns an empty string if the file cannot be opened.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The reporter's whole point is a process that dies: a child installs it and aborts.
TEST(CrashReporterTest, ADyingChildLeavesAReportAndStillDiesOfItsSignal) {
    TempFolder folder;
    const std::filesystem::path reports = folder.Path() / "crashes";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("IRONPACT_TEST_TOKEN", "sk_live_9f8e7d6c5b4a", 1);
        CrashReporter::Install(reports.string(), "Ironpact", "1.2.3");
        // With the line logged after the loop this makes 71 breadcrumbs. Keeping 64 drops the
        // first seven, steps 0 to 6, so step 7 is the oldest left.
        for (int i = 0; i < 70; ++i) {
            CrashReporter::Log("step " + std::to_string(i));
        }
        CrashReporter::Log("two\nlines");
        std::abort();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(reports)) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                 std::regex("crash-\\d{8}T\\d{6}Z-" + std::to_string(child) + "\\.txt")));
    const std::string report = ReadAll(files[0]);
    // rfind limited to position 0 matches only at the very start of the report.
    EXPECT_EQ(report.rfind("Ironpact crash report 1\nversion: 1.2.3\nsignal: 6 SIGABRT\nbreadcrumbs:\n", 0),
              0u)
        << report;
    EXPECT_EQ(report.find("  step 6\n"), std::string::npos) << "only the last 64 breadcrumbs are kept";
    EXPECT_NE(report.find("  step 7\n"), std::string::npos);
    EXPECT_NE(report.find("  two lines\n"), std::string::npos);
    // Excluding slashes from the frame names means that no directory path may appear in the
    // backtrace.
    EXPECT_TRUE(std::regex_search(report, std::regex("backtrace:\n(  [^\n/]+\\+0x[0-9a-f]+\n)+")));
    EXPECT_EQ(report.find("sk_live_9f8e7d6c5b4a"), std::string::npos);
}

}  // namespace
}  // namespace Engine
