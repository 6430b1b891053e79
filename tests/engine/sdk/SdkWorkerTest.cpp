/*
 * Checks that posted answers run one after another on a separate thread, and what becomes of them
 * when the process exits. The exit test runs in a child process and leaves files as evidence,
 * since the child's memory is lost to the parent.
 */
#include "engine/sdk/SdkWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/testing/TempFolder.h"

namespace Engine {
namespace {

TEST(SdkWorkerTest, AnswersRunInOrderOnAnotherThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> order;
    bool otherThread = false;
    SdkWorker::Post([&] { order.push_back(1); });
    SdkWorker::Post([&] {
        order.push_back(2);
        otherThread = std::this_thread::get_id() != caller;
    });
    // Must come before the checks: the answers write to these locals from the other thread.
    SdkWorker::WaitIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(otherThread);
}

// At exit the answer being run finishes; the ones still queued never run.
TEST(SdkWorkerTest, AnswersStillQueuedAtExitAreDropped) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The dying process runs this test again from the start: it finds the parent's folder in the environment.
    const char* inherited = std::getenv("IRONPACT_SDK_WORKER_TEST_FOLDER");
    TempFolder folder;
    const std::filesystem::path root = inherited ? std::filesystem::path(inherited) : folder.Path();
    // Set before the child starts, so that it inherits the folder the parent will look in.
    setenv("IRONPACT_SDK_WORKER_TEST_FOLDER", root.c_str(), 1);
    const std::filesystem::path running = root / "running";
    const std::filesystem::path queued = root / "queued";
    // The first answer sleeps for 200 ms and exit comes after 50, so it lands while that answer is
    // running and the second is still queued. Exit has to wait for the first, or its file would be
    // missing.
    EXPECT_EXIT(
        {
            SdkWorker::Post([running] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                std::ofstream(running) << "ran";
            });
            SdkWorker::Post([queued] { std::ofstream(queued) << "ran"; });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_FALSE(std::filesystem::exists(queued));
    // Otherwise a repeated run in this process would take the old folder for an inherited one.
    unsetenv("IRONPACT_SDK_WORKER_TEST_FOLDER");
}

}  // namespace
}  // namespace Engine
