// The save file against a standard implementation of its format (a small program on Mono's runtime,
// built by the test build when Mono is installed): each side reads what the other writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "core/save/SaveController.h"
#include "core/save/SimpleIntSave.h"
#include "core/save/SimpleStringSave.h"
#include "tests/core/save/SaveFixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Lumaris::SaveController;
using Lumaris::SimpleIntSave;
using Lumaris::SimpleStringSave;

#ifdef IRONPACT_SAVE_PEER
// Runs the peer and returns what it printed; fails the test when it does not exit 0.
std::string RunPeer(const std::string& mode, const std::filesystem::path& file) {
    // Error output is merged into the returned text, so a failure message can show it. The quotes
    // keep a path with blanks as one argument.
    const std::string command =
        std::string(IRONPACT_MONO) + " " + IRONPACT_SAVE_PEER + " " + mode + " '" + file.string() + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string output;
    char buffer[4096];
    // Reads until the peer closes its output; `append` takes the exact count because the buffer is
    // not null-terminated.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, read);
    }
    // `pclose` gives the wait status, which is 0 just when the command exited normally with code
    // 0. A failure is recorded, but the output is still returned.
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << output;
    return output;
}
#endif

class SavePeerTest : public SaveFixture {
protected:
    void SetUp() override {
#ifndef IRONPACT_SAVE_PEER
        // A skip in `SetUp` keeps the test body from running. The bodies need their own `#ifdef`
        // as well, because `RunPeer` does not exist without the peer and they would not compile.
        GTEST_SKIP() << "Mono is not installed: no standard peer to test the save file against";
#endif
    }
};

// The peer names its classes and library after itself and keeps Time and Restored as auto-properties.
TEST_F(SavePeerTest, TheGameLoadsWhatThePeerWrites) {
#ifdef IRONPACT_SAVE_PEER
    // The peer writes before `Start`, so that the controller finds this file when it initialises.
    RunPeer("write", SavePath());
    const Engine::SaveRecord record = StoredRecord();
    ASSERT_EQ(record.containers.size(), 4u);
    // The array and the list name the same four containers by index, so each container is stored
    // once and referenced from both.
    EXPECT_EQ(record.saveObjects, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(record.saveObjectsList, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(record.containers[0], (Engine::SaveRecordContainer{1594891052, R"({"value":41})", true}));
    EXPECT_EQ(record.containers[1], (Engine::SaveRecordContainer{371857150, std::nullopt, false}));
    // 1234.5, 10.25 and 12 have exact binary float forms, so plain equality is right here.
    EXPECT_EQ(record.gameTime, 1234.5f);
    // A tick is 100 ns, so 1234567 ticks add 0.1234567 s and the expected time is
    // 14:30:15.1234567. This shows that the fraction of a second survives, not just whole seconds.
    EXPECT_EQ(record.lastExitTime,
              DateTime(DateTime::FromCivil(2023, 11, 5, 14, 30, 15).ticks() + 1234567, DateTimeKind::Local));
    EXPECT_EQ(record.lastFlushTime, 10.25f);
    EXPECT_EQ(record.time, 12.0f);

    Start();
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 0);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("level")->Value(), 41);
    // The text is "Größe" and an emoji in UTF-8, covering two-byte and four-byte characters. The
    // literal is split after `\x9F` because the following `e` is a hex digit and would be taken
    // into the escape.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("abc")->Value(),
              "Gr\xC3\xB6\xC3\x9F"
              "e \xF0\x9F\x98\x80");
    EXPECT_EQ(SaveController::GameTime(), 1234.5f);
    EXPECT_EQ(SaveController::LastExitTime(), record.lastExitTime);

    // The container that nothing asks for survives the game's own save byte for byte.
    SaveController::Save(true, false);
    const Engine::SaveRecord saved = StoredRecord();
    ASSERT_EQ(saved.saveObjects->size(), 4u);
    // The container is reached through the fourth entry of `saveObjects`, not by its position in
    // `containers`, so the check does not depend on how the save lays out that vector.
    EXPECT_EQ(saved.containers[(*saved.saveObjects)[3]],
              (Engine::SaveRecordContainer{42, R"({"kept":[1,2]})", false}));
#endif
}

TEST_F(SavePeerTest, ThePeerReadsWhatTheGameWrites) {
#ifdef IRONPACT_SAVE_PEER
    Start();
    SaveController::GetSaveObject<SimpleIntSave>("level")->SetValue(7);
    SaveController::GetSaveObject<SimpleStringSave>("abc")->SetValue("\xC3\xA9t\xC3\xA9");
    // Asking for the object is enough to have it stored: the peer must report it with the default
    // `{"value":0}`.
    SaveController::GetSaveObject<SimpleIntSave>("coins");
    SaveController::Save(true, false);
    const Engine::SaveRecord written = StoredRecord();
    ASSERT_EQ(written.lastExitTime.kind(), DateTimeKind::Local);

    std::map<std::string, std::vector<std::string>> facts;
    std::istringstream lines(RunPeer("read", SavePath()));
    for (std::string line; std::getline(lines, line);) {
        // Only the first blank splits a line, so `slot 1099313834 True {...}` becomes key `slot`
        // with the rest as its value. Repeated keys collect in printed order, and a line without a
        // blank gets an empty value.
        const std::size_t blank = line.find(' ');
        facts[line.substr(0, blank)].push_back(blank == std::string::npos ? "" : line.substr(blank + 1));
    }
    using Lines = std::vector<std::string>;
    EXPECT_EQ(facts["array"], Lines{"3"});
    EXPECT_EQ(facts["list"], Lines{"3"});
    EXPECT_EQ(facts["shared"], Lines{"3"});
    EXPECT_EQ(facts["gameTime"], Lines{"0"});
    EXPECT_EQ(facts["exitKind"], Lines{"Local"});
    EXPECT_EQ(facts["exitTicks"], Lines{std::to_string(written.lastExitTime.ticks())});
    // The slots are compared in the order in which the objects were requested. The hash of "abc"
    // is a literal, so a change to the hash function fails here even though the other two keys
    // would follow it.
    EXPECT_EQ(facts["slot"],
              (Lines{std::to_string(Engine::StringHash::Of("level")) + R"( True {"value":7})",
                     "1099313834 True {\"value\":\"\xC3\xA9t\xC3\xA9\"}",
                     std::to_string(Engine::StringHash::Of("coins")) + R"( True {"value":0})"}));
#endif
}

}  // namespace
