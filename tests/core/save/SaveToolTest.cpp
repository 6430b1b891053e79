/*
 * Runs the built command line tool as a separate program and compares its exit code, its output
 * and the file it leaves with what the game code reads and writes. Both sides meet only in the
 * save file: some tests let the controller write and the tool dump, others let the tool write and
 * the controller load. Bad input has one contract throughout, exit code 2 with a message that
 * starts with the tool's name.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "support/ToolRun.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/save/SimpleIntSave.h"
#include "core/save/SimpleStringSave.h"
#include "tests/core/save/SaveFixture.h"

namespace {

using Lumaris::SaveController;

ToolRun RunTool(const std::string& arguments) {
    return RunBuiltTool("ironpact-save", arguments);
}

using SaveToolTest = SaveFixture;

TEST_F(SaveToolTest, HashPrintsTheKey) {
    const ToolRun run = RunTool("hash level");
    EXPECT_EQ(run.exitCode, 0);
    // This is the key that containers for "level" carry in the file, so a different result would
    // no longer find values in existing saves.
    EXPECT_EQ(run.output, "1594891052\n");
}

TEST_F(SaveToolTest, DumpPrintsAWrittenSave) {
    Start();
    SaveController::GetSaveObject<Lumaris::SimpleIntSave>("level")->SetValue(3);
    SaveController::GetSaveObject<Lumaris::SimpleStringSave>("name")->SetValue("Ada \"A\"");
    SaveController::Save(true, false);
    const ToolRun run = RunTool(SavePath().string());
    EXPECT_EQ(run.exitCode, 2) << "a path is not a command";

    const ToolRun dump = RunTool("dump " + SavePath().string());
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find(R"("hash": 1594891052)"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find(R"("json": "{\"value\":3}")"), std::string::npos) << dump.output;
    // The text is escaped twice. The value `Ada "A"` is stored as `{"value":"Ada \"A\""}`, and the
    // dump prints that JSON as a string, which escapes each quote and backslash again.
    EXPECT_NE(dump.output.find(R"("json": "{\"value\":\"Ada \\\"A\\\"\"}")"), std::string::npos)
        << dump.output;
    // The exit time comes from the clock, so only the first two digits of the year can be checked.
    EXPECT_NE(dump.output.find("\"lastExitTime\": \"20"), std::string::npos) << dump.output;
}

TEST_F(SaveToolTest, BadInputIsExplainedWithExitCode2) {
    // Four bytes that do not form a save record; the `dump` case on `SavePath()` below relies on
    // them.
    WriteSave({0, 1, 2, 3});
    const std::string missing = (folder_ / "missing").string();
    // In order: no command, an unknown one, too few and too many arguments for `hash`, no path for
    // `dump`, then a missing file, an undecodable file and a folder.
    const std::string cases[] = {"",
                                 "frobnicate",
                                 "hash",
                                 "hash a b",
                                 "dump",
                                 "dump " + missing,
                                 "dump " + SavePath().string(),
                                 "dump " + folder_.Path().string()};
    for (const std::string& arguments : cases) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << "'" << arguments << "': " << run.output;
        EXPECT_NE(run.output.find("ironpact-save: "), std::string::npos) << arguments;
    }
    EXPECT_EQ(RunTool("--help").exitCode, 0);
}

TEST_F(SaveToolTest, SetPreparesASaveTheGameReads) {
    const std::string file = SavePath().string();
    ASSERT_EQ(RunTool("set " + file + " level '{\"value\":3}'").exitCode, 0) << "creates the file";
    ASSERT_EQ(RunTool("set " + file + " name '{\"value\":\"Ada\"}'").exitCode, 0);
    // The second `set` for "level" must replace the container's text, which the lookup after it
    // and the value 7 in the game confirm. "name" was added in between and must survive the
    // replacement.
    ASSERT_EQ(RunTool("set " + file + " level '{\"value\":7}'").exitCode, 0) << "replaces the text";
    EXPECT_EQ(StoredText("level"), R"({"value":7})");

    Start();
    EXPECT_EQ(SaveController::GetSaveObject<Lumaris::SimpleIntSave>("level")->Value(), 7);
    EXPECT_EQ(SaveController::GetSaveObject<Lumaris::SimpleStringSave>("name")->Value(), "Ada");
    SaveController::GetSaveObject<Lumaris::SimpleIntSave>("coins")->SetValue(40);
    SaveController::Save(true, false);
    // The controller is unloaded before the tool edits the file, so the two do not work on the
    // save at the same time.
    SaveController::UnloadStatic();

    ASSERT_EQ(RunTool("set " + file + " level '{\"value\":8}'").exitCode, 0);
    // The tool changes "level" alone: "coins", which only the game has written, must still be 40
    // after the edit.
    EXPECT_EQ(StoredText("coins"), R"({"value":40})") << "what the game wrote stays";
    const ToolRun dump = RunTool("dump " + file);
    EXPECT_NE(dump.output.find(R"("json": "{\"value\":8}")"), std::string::npos) << dump.output;
}

TEST_F(SaveToolTest, SetNeverDamagesAFileOrStoresBadText) {
    const std::vector<std::uint8_t> damaged = {0, 1, 2, 3};
    WriteSave(damaged);
    const std::string file = SavePath().string();
    // The first command is well formed and is refused because of the damaged file. The second
    // lacks the JSON text, and the third has a cut-off text and an extra argument.
    const std::string cases[] = {
        "set " + file + " level '{\"value\":3}'",
        "set " + file + " level",
        "set " + file + " level '{\"value\":' extra",
    };
    for (const std::string& arguments : cases) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << ": " << run.output;
        EXPECT_NE(run.output.find("ironpact-save: "), std::string::npos) << arguments;
    }
    // Comparing all bytes shows that a refused `set` neither repairs, truncates nor replaces the
    // file.
    EXPECT_EQ(SaveBytes(), damaged);
    const std::string fresh = (folder_ / "fresh").string();
    // Here the path is unused and the argument count is right, so the cut-off JSON is the one
    // reason to refuse.
    EXPECT_EQ(RunTool("set " + fresh + " level '{\"value\":'").exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "bad JSON creates nothing";
}

}  // namespace
