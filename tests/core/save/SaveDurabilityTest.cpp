#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/save/SaveController.h"
#include "core/save/SaveWriter.h"
#include "core/save/SimpleIntSave.h"
#include "engine/serialization/NrbfError.h"
#include "tests/core/save/SaveFixture.h"

namespace {

using Lumaris::SaveController;
using Lumaris::SimpleIntSave;

constexpr int kObjects = 5;

std::string ObjectName(int index) {
    return "durability-" + std::to_string(index);
}

void SetAll(int value) {
    for (int index = 0; index < kObjects; ++index) {
        SaveController::GetSaveObject<SimpleIntSave>(ObjectName(index))->SetValue(value);
    }
}

// The value all objects hold in a stored record; fails the test when they disagree (a torn state).
int StoredValue(const Engine::SaveRecord& record) {
    std::optional<int> value;
    for (int index = 0; index < kObjects; ++index) {
        int found = 0;
        for (const auto& container : record.containers) {
            if (container.hash == Engine::StringHash::Of(ObjectName(index)) && container.json) {
                found = std::stoi(container.json->substr(9));  // {"value":N}
            }
        }
        EXPECT_EQ(value.value_or(found), found) << "objects of one save disagree";
        value = found;
    }
    return *value;
}

using SaveDurabilityTest = SaveFixture;

// Threaded saves one after another while another thread keeps reading the file: every file it finds
// reads as a whole record, and the last save wins.
TEST_F(SaveDurabilityTest, EveryFileTheWriterLeavesReads) {
    Start();
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0;
    std::atomic<int> failures = 0;
    std::thread reader([&] {
        while (!done) {
            try {
                const Engine::SaveRecord record = Engine::SaveRecordFormat::Decode(
                    Engine::FileBytes::Read(SavePath(), Engine::SaveRecordFormat::kMaxFileBytes));
                StoredValue(record);
                ++reads;
            } catch (const Engine::NrbfError&) {
                ++failures;
            } catch (const std::runtime_error&) {
                // not written yet
            }
        }
    });
    for (int round = 1; round <= 150; ++round) {
        SetAll(round);
        SaveController::Save(true, round % 5 != 0);  // mostly threaded, some at once in between
    }
    SaveController::WaitForPendingWrites();
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(StoredValue(StoredRecord()), 150);
    EXPECT_EQ(world_.Log().CountContaining("[Save Controller]: Game is saved!"), 150);
}

// The child: loads the save, checks it is whole, then saves ever higher values until it is killed,
// reporting each value once its write is done.
[[noreturn]] void SaveUntilKilled(int report) {
    SaveFixture::Start();
    const int first = SaveController::GetSaveObject<SimpleIntSave>(ObjectName(0))->Value();
    for (int index = 1; index < kObjects; ++index) {
        if (SaveController::GetSaveObject<SimpleIntSave>(ObjectName(index))->Value() != first) {
            _exit(3);
        }
    }
    for (int value = first + 1;; ++value) {
        SetAll(value);
        SaveController::Save(true, true);
        SaveController::WaitForPendingWrites();
        if (write(report, &value, sizeof value) != sizeof value) {
            _exit(4);
        }
    }
}

// The last value the child reported, or `previous` when it reported none.
int LastReported(int pipe, int previous) {
    int value = previous;
    int next = 0;
    while (read(pipe, &next, sizeof next) == sizeof next) {
        value = next;
    }
    return value;
}

// How many times the kill test kills its child: a few dozen in the suite, as many as the soak asks for
// through IRONPACT_SAVE_KILLS.
int KillsToMake() {
    const char* asked = std::getenv("IRONPACT_SAVE_KILLS");
    const int kills = asked ? std::atoi(asked) : 0;
    return kills > 0 ? kills : 30;
}

TEST_F(SaveDurabilityTest, EveryKillLeavesThePreviousOrTheNewSave) {
    Lumaris::SaveWriter::Instance().Stop();  // the child must be forked from a single thread
    std::mt19937 random(3);
    int confirmed = 0;
    int heldPrevious = 0;
    int heldNew = 0;
    int beforeFirstSave = 0;
    const int kills = KillsToMake();
    for (int kill = 0; kill < kills; ++kill) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            SaveUntilKilled(channel[1]);
        }
        close(channel[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 60));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        const int reported = LastReported(channel[0], confirmed);
        close(channel[0]);
        if (!SaveExists()) {
            EXPECT_EQ(reported, 0) << "a confirmed save vanished";
            ++beforeFirstSave;
            continue;
        }
        const int stored = StoredValue(StoredRecord());
        EXPECT_TRUE(stored == reported || stored == reported + 1)
            << "kill " << kill << ": stored " << stored << ", last confirmed " << reported;
        if (stored == reported) {
            ++heldPrevious;
        } else {
            ++heldNew;
        }
        confirmed = stored;
    }
    EXPECT_GT(confirmed, 0);
    std::printf("[Save kills] kills %d: previous state %d, new state %d, before the first save %d\n", kills,
                heldPrevious, heldNew, beforeFirstSave);
}

// A save handed to the writer thread in the last frame is on disk once the app's explicit shutdown
// returns, whichever static would go first at exit.
TEST_F(SaveDurabilityTest, ShutdownAtExitFinishesTheQueuedSave) {
    Lumaris::SaveWriter::Instance().Stop();  // the child must be forked from a single thread
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveFixture::Start();
        SetAll(42);
        Lumaris::SaveWriter::Instance().Post(
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
        SaveController::Save(true, true);
        SaveController::Shutdown();
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(SaveExists());
    EXPECT_EQ(StoredValue(StoredRecord()), 42);
}

}  // namespace
