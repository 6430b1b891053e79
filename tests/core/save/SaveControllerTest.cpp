/*
 * Tests saving from the first start to quitting: live save objects, the record they are written
 * into, and the file on disk. A test starts the controller, asks for objects by name, changes them
 * and saves, then reads the file back or restarts to see what was kept. The controller's state is
 * static, so loading a second time within a test needs UnloadStatic or a restart first. Saves may
 * run in the background, and such tests call WaitForPendingWrites before they look at the file or
 * the log.
 */
#include <gtest/gtest.h>

#include "core/save/SaveCallbackReceiver.h"
#include "core/save/SaveController.h"
#include "core/save/SimpleBoolSave.h"
#include "core/save/SimpleIntSave.h"
#include "core/save/SimpleStringSave.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/save/SaveFixture.h"

namespace {

using Engine::LogType;
using Lumaris::SaveController;
using Lumaris::SimpleBoolSave;
using Lumaris::SimpleIntSave;
using Lumaris::SimpleStringSave;

constexpr const char* kSaved = "[Save Controller]: Game is saved!";
constexpr const char* kLoaded = "[Save Controller]: Save is loaded!";

// A save object with several kinds of field, to see declaration order and constructor defaults.
struct ProgressSave : Lumaris::ISaveObject {
    int level = 5;
    std::string name = "Scout";
    std::vector<int> unlocked{1, 2};
    // Left out of the reflected members below, so it counts calls to Flush without appearing in
    // the stored text.
    int flushes = 0;
    void Flush() override { ++flushes; }
};
// The order of the names here is the order of the members in the stored JSON, which a test below
// compares as text.
IRONPACT_REFLECT(ProgressSave, level, name, unlocked)

using SaveControllerTest = SaveFixture;

TEST_F(SaveControllerTest, FirstStartGivesFreshObjectsSilently) {
    bool raised = false;
    SaveController::OnSaveLoaded.Add([&] { raised = true; });
    Start();
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_TRUE(raised);
    // A missing file is the normal state on a first start, so it must not be logged as a problem.
    EXPECT_EQ(world_.Log().Count(LogType::Warning) + world_.Log().Count(LogType::Error), 0);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 0);
    EXPECT_EQ(SaveController::GetSaveObject<ProgressSave>("progress")->name, "Scout");
    // Loading and asking for objects create nothing on disk; that takes a save.
    EXPECT_FALSE(SaveExists());
}

TEST_F(SaveControllerTest, SameNameGivesTheSameLiveObject) {
    Start();
    auto first = SaveController::GetSaveObject<SimpleIntSave>("coins");
    first->SetValue(7);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins"), first);
    // The first argument forces the save. With false as the second, the file is written when the
    // call returns, so it can be read without waiting.
    SaveController::Save(true, false);
    EXPECT_EQ(StoredText("coins"), R"({"value":7})");
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 7);
}

TEST_F(SaveControllerTest, TextsAreCompactInDeclarationOrderAndMissingMembersKeepDefaults) {
    Start();
    auto progress = SaveController::GetSaveObject<ProgressSave>("progress");
    progress->level = 9;
    SaveController::Save(true, false);
    EXPECT_EQ(StoredText("progress"), R"({"level":9,"name":"Scout","unlocked":[1,2]})");
    // One save has been made, and it must call Flush on the object exactly once.
    EXPECT_EQ(progress->flushes, 1);

    // The record is built by hand so that its texts can lack members: "progress" has just a level,
    // and "flag" is an empty object.
    Engine::SaveRecord record;
    record.containers = {{Engine::StringHash::Of("progress"), R"({"level":3})", true},
                         {Engine::StringHash::Of("flag"), "{}", false}};
    // These numbers are positions in the containers list, not hashes.
    record.saveObjects = std::vector<std::size_t>{0, 1};
    WriteSave(Engine::SaveRecordFormat::Encode(record));
    Restart();
    // The object is asked for again because the earlier pointer belongs to the run before the
    // restart.
    progress = SaveController::GetSaveObject<ProgressSave>("progress");
    EXPECT_EQ(progress->level, 3);
    EXPECT_EQ(progress->name, "Scout");
    EXPECT_EQ(progress->unlocked, (std::vector<int>{1, 2}));
    EXPECT_FALSE(SaveController::GetSaveObject<SimpleBoolSave>("flag")->Value());
}

TEST_F(SaveControllerTest, ContainersNoOneAsksForKeepTheirTextByteForByte) {
    // The odd spacing and the two raw bytes of one UTF-8 letter would be lost if the text were
    // parsed and written anew, so they show that it is passed through untouched.
    const std::string odd = "{ \"a\" : [1, 2] ,\"b\":\"\xC3\xA9\" }";  // not what this build would write
    Engine::SaveRecord record;
    // Nothing in the test asks for 12345 or -9. The container for -9 has no text at all, and it
    // must come back without one, not with an empty one.
    record.containers = {{12345, odd, false},
                         {Engine::StringHash::Of("coins"), R"({"value":1})", false},
                         {-9, std::nullopt, false}};
    record.saveObjects = std::vector<std::size_t>{0, 1, 2};
    WriteSave(Engine::SaveRecordFormat::Encode(record));
    // Each run loads the file, adds 1 to the coins and saves, so 1 becomes 4 after three runs.
    // Runs 0 and 2 save in the background and run 1 directly, which covers both ways of writing.
    for (int run = 0; run < 3; ++run) {
        Restart();
        auto coins = SaveController::GetSaveObject<SimpleIntSave>("coins");
        coins->SetValue(coins->Value() + 1);
        SaveController::Save(true, run % 2 == 0);
        SaveController::WaitForPendingWrites();
    }
    const Engine::SaveRecord stored = StoredRecord();
    ASSERT_EQ(stored.saveObjects->size(), 3u);
    EXPECT_EQ(stored.containers[(*stored.saveObjects)[0]].json, odd);
    EXPECT_EQ(stored.containers[(*stored.saveObjects)[2]].json, std::nullopt);
    EXPECT_EQ(StoredText("coins"), R"({"value":4})");
}

TEST_F(SaveControllerTest, UnforcedSaveWithNothingMarkedDoesNothing) {
    Start();
    // Changing a value does not mark the save as required, so the unforced save that follows has
    // nothing to do.
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(3);
    // Start-up has logged its own messages; clearing them lets the test show that a skipped save
    // logs nothing at all.
    world_.Log().Clear();
    SaveController::Save(false, true);
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(SaveExists());
    EXPECT_TRUE(world_.Log().Entries().empty());

    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false, true);
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(StoredText("coins"), R"({"value":3})");
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 1);
    SaveController::Save(false, true);  // the flag was cleared by the save
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 1);
}

TEST_F(SaveControllerTest, ForcedSaveAlwaysWrites) {
    Start();
    SaveController::Save(true, true);
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(SaveExists());
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 1);
    // A normal save also stamps the exit time, which is still zero in a record that was never
    // saved this way.
    EXPECT_GT(StoredRecord().lastExitTime.ticks(), 0);
}

TEST_F(SaveControllerTest, SecondLoadDoesNothing) {
    int raised = 0;
    SaveController::OnSaveLoaded.Add([&] { ++raised; });
    Start();
    auto coins = SaveController::GetSaveObject<SimpleIntSave>("coins");
    coins->SetValue(4);
    // A second load that took effect would replace the live object and lose the 4, which has not
    // been saved.
    Start();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins"), coins);
    EXPECT_EQ(world_.Log().CountContaining(kLoaded), 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(SaveControllerTest, OnSaveLoadedOnlyAfterALoad) {
    int raised = 0;
    SaveController::OnSaveLoaded.Add([&] { ++raised; });
    // A start with a clear save makes the controller ready without reading anything, so it counts
    // as loaded but does not raise OnSaveLoaded.
    Start(true);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(world_.Log().Contains("[Save Controller]: Created clear save!"));
    EXPECT_TRUE(SaveController::IsSaveLoaded());

    SaveController::UnloadStatic();  // also drops the subscriber
    EXPECT_FALSE(SaveController::IsSaveLoaded());
    bool loggedFirst = false;
    // The log is looked at inside the subscriber, which proves that the message was already there
    // when the event was raised, and not merely by the end of the start.
    SaveController::OnSaveLoaded.Add([&] { loggedFirst = world_.Log().Contains(kLoaded); });
    Start();
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(loggedFirst);
}

TEST_F(SaveControllerTest, RequestsBeforeStartUpGetNone) {
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins"), nullptr);
    EXPECT_EQ(world_.Log().Messages(LogType::Error),
              (std::vector<std::string>{"Save controller has not been initialized"}));
    // Even a forced save writes nothing before start-up, as there is no record to write.
    SaveController::Save(true, false);
    EXPECT_FALSE(SaveExists());
}

TEST_F(SaveControllerTest, OneKeyAskedForAsTwoKindsGivesNone) {
    Start();
    auto coins = SaveController::GetSaveObject<SimpleIntSave>("coins");
    // The key already has a live object of another type. The request gets null and logs one error,
    // and the existing object stays in place for those who ask for the right type.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleBoolSave>("coins"), nullptr);
    EXPECT_EQ(world_.Log().Count(LogType::Error), 1);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins"), coins);
}

TEST_F(SaveControllerTest, UnreadableTextStartsTheObjectFromItsDefaults) {
    Engine::SaveRecord record;
    // The text lacks its closing brace and also holds a string where a number belongs. The error
    // stays with this one object, which falls back to its default level of 5.
    record.containers = {{Engine::StringHash::Of("progress"), R"({"level":"high")", false}};
    record.saveObjects = std::vector<std::size_t>{0};
    WriteSave(Engine::SaveRecordFormat::Encode(record));
    Start();
    EXPECT_EQ(SaveController::GetSaveObject<ProgressSave>("progress")->level, 5);
    EXPECT_EQ(world_.Log().Count(LogType::Error), 1);
}

// Damaged, cut-off, oversized or foreign files: the error is logged, play goes on with a fresh record,
// and the unreadable file is kept as "save.bak".
TEST_F(SaveControllerTest, UnreadableFilesGiveAFreshRecordAndAreKept) {
    Engine::SaveRecord record;
    record.containers = {{Engine::StringHash::Of("coins"), R"({"value":50})", false}};
    record.saveObjects = std::vector<std::size_t>{0};
    // The record holds 50 coins, so any bad file accepted by mistake would show up as 50 where 0
    // is expected.
    const std::vector<std::uint8_t> valid = Engine::SaveRecordFormat::Encode(record);
    std::vector<std::uint8_t> damaged = valid;
    // Flips all eight bits of one byte and leaves the length of the file unchanged.
    damaged[40] ^= 0xFF;
    std::vector<std::uint8_t> hugeCount = valid;
    const std::vector<std::uint8_t> arrayHeader = {7, 3, 0, 0, 0, 0, 1, 0, 0, 0};
    // The place is searched for and not fixed as an offset, and the assertion below stops the test
    // if the bytes are not found.
    auto at = std::search(hugeCount.begin(), hugeCount.end(), arrayHeader.begin(), arrayHeader.end());
    ASSERT_NE(at, hugeCount.end());
    std::fill(at + 10, at + 14, 0xFF);  // length -1
    // The length is stored lowest byte first, so the fourth byte is the highest: FF FF FF FF reads
    // as -1, and FF FF FF 7F as 2147483647, a count far beyond what the file holds.
    at[13] = 0x7F;                      // length 2^31 - 1
    const std::vector<std::vector<std::uint8_t>> files = {
        damaged, {valid.begin(), valid.begin() + 100}, hugeCount, {'P', 'K', 3, 4, 20, 0, 0, 0}, {}};
    for (const auto& bytes : files) {
        // Without this the later starts would do nothing, because a save would already be loaded.
        SaveController::UnloadStatic();
        world_.Log().Clear();
        WriteSave(bytes);
        Start();
        EXPECT_EQ(world_.Log().Count(LogType::Error), 1);
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 0);
        // The copy is compared with the input of this round, so it must replace the copy left by
        // the round before.
        EXPECT_EQ(Engine::FileBytes::Read(folder_ / "save.bak", 1 << 20), bytes);
        // The fresh record has to be usable: it can be saved over the bad file, and then holds the
        // default 0.
        SaveController::Save(true, false);
        EXPECT_EQ(StoredText("coins"), R"({"value":0})");
    }
}

TEST_F(SaveControllerTest, FailedWriteIsReportedAndAskedForAgain) {
    Start();
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(2);
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directories(SavePath() / "blocker");
    SaveController::Save(true, true);
    // The write runs in the background, so the wait is needed before its failure can be looked for
    // in the log.
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 0);
    const std::vector<std::string> errors = world_.Log().Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The message must name the file and give the reason, here that a directory is in the way.
    EXPECT_NE(errors[0].find(SavePath().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("directory"), std::string::npos) << errors[0];

    std::filesystem::remove_all(SavePath());
    SaveController::Save(false, true);  // not forced: the failure marked the save as required
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 1);
    EXPECT_EQ(StoredText("coins"), R"({"value":2})");
    // Neither the failed write nor the good one may leave a temporary file next to the save.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().filename(), "save") << "left behind: " << entry.path();
    }
}

TEST_F(SaveControllerTest, FocusLossSavesWhenRequiredAndQuitWaitsForTheWrite) {
    Start();
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(1);
    // Losing focus triggers an unforced save, and as nothing has been marked yet, no file appears.
    Engine::Runtime::SendApplicationFocus(false);
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(SaveExists());
    SaveController::MarkAsSaveIsRequired();
    // Gaining focus must not save, even though a save is now marked as required.
    Engine::Runtime::SendApplicationFocus(true);
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(SaveExists());
    Engine::Runtime::SendApplicationFocus(false);
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(StoredText("coins"), R"({"value":1})");

    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(8);
    SaveController::MarkAsSaveIsRequired();
    Engine::Runtime::SendApplicationQuit();  // returns with the file written
    // Read without WaitForPendingWrites on purpose, since the quit call itself has to wait for the
    // write.
    EXPECT_EQ(StoredText("coins"), R"({"value":8})");
}

TEST_F(SaveControllerTest, AutoSaveRunsOnItsIntervalFromAHiddenKeptObject) {
    // The first argument is the auto-save interval in seconds.
    SaveController::Init(2.0f, false, -1.0f);
    auto* receiver =
        Engine::SceneManager::GetPersistentScene().FindObjectOfType<Lumaris::SaveCallbackReceiver>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->gameObject()->name(), "[SAVE CALLBACK RECIEVER]");
    SaveController::MarkAsSaveIsRequired();
    // The world stops at 1.9 seconds, just short of the interval of 2. The next 0.2 brings it to
    // 2.1, and the save runs.
    world_.StepSeconds(1.9);
    SaveController::WaitForPendingWrites();
    EXPECT_FALSE(SaveExists());
    world_.StepSeconds(0.2);
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(SaveExists());
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 1);
    // Two more intervals pass, but the save cleared the mark, so the number of saves stays at one.
    world_.StepSeconds(4.0);  // nothing marked since
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 1);
}

TEST_F(SaveControllerTest, PlayTimeAddsUpOverFlushes) {
    // The last argument is the clock at the start of the run. Play time counts from there, so it
    // is 0 at clock 10 and 25 - 10 = 15 at clock 25.
    Lumaris::SaveController::Init(0.0f, false, 10.0f);
    EXPECT_EQ(SaveController::GameTime(), 0.0f);
    SaveController::UpdateTime(25.0f);
    EXPECT_EQ(SaveController::GameTime(), 15.0f);
    SaveController::Save(true, false);
    const Engine::SaveRecord stored = StoredRecord();
    EXPECT_EQ(stored.gameTime, 15.0f);
    // The save adds the 15 seconds to the stored total and moves the flush time up to 25, so the
    // same seconds are not counted again later.
    EXPECT_EQ(stored.lastFlushTime, 25.0f);
    EXPECT_EQ(stored.time, 25.0f);
    EXPECT_EQ(SaveController::LastExitTime(), stored.lastExitTime);
    SaveController::UnloadStatic();
    // A new run begins with a lower clock. Counting has to start from 3, giving 15 + 0; counting
    // from the stored flush time would give 15 + (3 - 25) = -7.
    Lumaris::SaveController::Init(0.0f, false, 3.0f);
    EXPECT_EQ(SaveController::GameTime(), 15.0f);
}

TEST_F(SaveControllerTest, CustomAndPresetSavesKeepTheExitTime) {
    Start();
    SaveController::GetSaveObject<SimpleStringSave>("name")->SetValue("Ada");
    // Writes the live objects to a file of its own: the main save is not created, and the exit
    // time stays at zero.
    SaveController::PresetsSave("preset-copy");
    const Engine::SaveRecord preset =
        Engine::SaveRecordFormat::Decode(Engine::FileBytes::Read(folder_ / "preset-copy", 1 << 20));
    EXPECT_EQ(preset.lastExitTime.ticks(), 0);
    EXPECT_EQ(*preset.containers[0].json, R"({"value":"Ada"})");
    EXPECT_FALSE(SaveExists());

    auto stored = SaveController::GetGlobalSave();
    ASSERT_NE(stored, nullptr);
    // There is no save file yet, so the record is empty but not null. It is separate from the live
    // one, which already holds "name".
    EXPECT_TRUE(stored->WorkingList().empty());
    // A null record is ignored and leaves no file behind.
    SaveController::SaveCustom(nullptr);
    EXPECT_FALSE(SaveExists());
    SaveController::SaveCustom(stored.get());
    EXPECT_TRUE(SaveExists());
    // A custom save writes its file without logging the usual message.
    EXPECT_EQ(world_.Log().CountContaining(kSaved), 0);
    SaveController::DeleteSaveFile();
    EXPECT_FALSE(SaveExists());
}

TEST_F(SaveControllerTest, InfoListsEveryContainer) {
    Start();
    SaveController::GetSaveObject<SimpleIntSave>("coins")->SetValue(6);
    // Drops the messages from start-up, so that the list below holds just what Info writes.
    world_.Log().Clear();
    // The 6 has not been saved, yet it is expected in the output, so Info has to take its text
    // from the live object.
    SaveController::Info();
    EXPECT_EQ(world_.Log().Messages(LogType::Log),
              (std::vector<std::string>{"Hash: " + std::to_string(Engine::StringHash::Of("coins")),
                                        R"(Save Object: {"value":6})"}));
}

}  // namespace
