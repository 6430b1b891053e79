// Inspects save files: prints the key of a save object's name, or a whole save record as JSON.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/serialization/FileBytes.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/SaveRecordFormat.h"
#include "engine/util/Format.h"
#include "engine/util/StringHash.h"

namespace {

// The one exit status for failure: Fail and UsageError both return it, so a script sees 2 for a
// bad command line as well as for a bad file.
constexpr int kBadInput = 2;

constexpr std::string_view kUsage =
    "Usage: ironpact-save COMMAND\n"
    "\n"
    "Commands:\n"
    "  hash NAME   print the key a save object named NAME is stored under\n"
    "  dump FILE   print the save record in FILE as JSON: play time, exit time, engine times\n"
    "              and every container's key and JSON text\n"
    "  --help      show this text\n";

// Returns the exit status so that a caller can report and leave in one statement, `return
// Fail(...)`.
int Fail(const std::string& message) {
    std::cerr << "ironpact-save: " << message << "\n";
    return kBadInput;
}

int UsageError(const std::string& message) {
    std::cerr << "ironpact-save: " << message << "\n\n" << kUsage;
    return kBadInput;
}

// The shortest decimal form of the float, so 0.1f prints as 0.1.
double Readable(float value) {
    // Widening 0.1f straight to double would print as 0.10000000149011612; going through the text
    // gives the double nearest to 0.1 instead.
    return std::stod(Engine::ToText(value));
}

// The container's text goes in as a JSON string and is not parsed, so {"a":1} appears with its
// quotes escaped. A container without text gives null, which keeps it apart from one whose text is
// empty.
nlohmann::ordered_json ContainerJson(const Engine::SaveRecordContainer& container) {
    nlohmann::ordered_json json;
    json["hash"] = container.hash;
    json["json"] = container.json ? nlohmann::ordered_json(*container.json) : nlohmann::ordered_json(nullptr);
    json["restored"] = container.restored;
    return json;
}

// Both collections hold indices into record.containers, not containers, so a container listed in
// both is printed twice. A collection the record lacks is null, one without members is []. The
// ordered JSON type keeps the keys in the order they are set here.
nlohmann::ordered_json RecordJson(const Engine::SaveRecord& record) {
    nlohmann::ordered_json json;
    json["gameTime"] = Readable(record.gameTime);
    json["lastExitTime"] = record.lastExitTime.ToIsoText();
    json["lastFlushTime"] = Readable(record.lastFlushTime);
    json["time"] = Readable(record.time);
    json["saveObjects"] = nullptr;
    if (record.saveObjects) {
        json["saveObjects"] = nlohmann::ordered_json::array();
        for (std::size_t index : *record.saveObjects) {
            json["saveObjects"].push_back(ContainerJson(record.containers[index]));
        }
    }
    json["saveObjectsList"] = nullptr;
    if (record.saveObjectsList) {
        json["saveObjectsList"] = nlohmann::ordered_json::array();
        for (std::size_t index : *record.saveObjectsList) {
            json["saveObjectsList"].push_back(ContainerJson(record.containers[index]));
        }
    }
    return json;
}

// Reading and decoding are tried separately so that the message tells an unreadable file from one
// that is no save. The size limit is handed to the read, before decoding begins.
int Dump(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Engine::FileBytes::Read(path, Engine::SaveRecordFormat::kMaxFileBytes);
    } catch (const std::exception& error) {
        return Fail("cannot read '" + path + "': " + error.what());
    }
    try {
        std::cout << RecordJson(Engine::SaveRecordFormat::Decode(bytes)).dump(2) << "\n";
    } catch (const Engine::NrbfError& error) {
        return Fail("'" + path + "' is not a save file: " + error.what());
    }
    return 0;
}

// A missing file starts a new record; a file that is there must be a save, so nothing is thrown away.
bool ReadOrCreate(const std::string& path, Engine::SaveRecord& record, std::string& error) {
    if (!std::filesystem::exists(path)) {
        // Both collections are made present but empty, so the new record holds [] rather than null
        // for each.
        record.saveObjects.emplace();
        record.saveObjectsList.emplace();
        record.lastExitTime = Engine::DateTime::Now();
        return true;
    }
    try {
        record = Engine::SaveRecordFormat::Decode(
            Engine::FileBytes::Read(path, Engine::SaveRecordFormat::kMaxFileBytes));
        return true;
    } catch (const std::exception& failure) {
        error = "cannot use '" + path + "' as a save file: " + failure.what();
        return false;
    }
}

// Puts the container in the array and the list, where the game looks it up.
void StoreText(Engine::SaveRecord& record, std::int32_t hash, const std::string& text) {
    // A container with the same hash only gets new text: its index, its restored flag and its
    // membership in the collections stay as they are, and nothing is added twice.
    for (auto& container : record.containers) {
        if (container.hash == hash) {
            container.json = text;
            return;
        }
    }
    record.containers.push_back({hash, text, false});
    // The new container is last, so with three containers before it its index is 3, and that index
    // goes into both collections. Appending leaves the indices already stored there valid.
    const std::size_t index = record.containers.size() - 1;
    for (auto* members : {&record.saveObjects, &record.saveObjectsList}) {
        if (!*members) {
            members->emplace();
        }
        (*members)->push_back(index);
    }
}

// The text is checked before the file is touched, and the write comes last, so bad JSON or a file
// that does not decode ends the command before anything is written.
int Set(const std::string& path, const std::string& name, const std::string& text) {
    if (!nlohmann::json::accept(text)) {
        return Fail("the text for '" + name + "' is not JSON: " + text);
    }
    Engine::SaveRecord record;
    std::string error;
    if (!ReadOrCreate(path, record, error)) {
        return Fail(error);
    }
    // Only the hash of the name reaches the record, so the name cannot be read back from a dump;
    // the `hash` command prints the same number for comparing.
    StoreText(record, Engine::StringHash::Of(name), text);
    const std::vector<std::uint8_t> bytes = Engine::SaveRecordFormat::Encode(record);
    // The view carries its length, since the encoded bytes may include zeros that would end a C
    // string. It borrows from `bytes`, which has to live until the write is done.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Engine::AtomicFile::Write(path, content, error)) {
        return Fail("cannot write '" + path + "': " + error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Without arguments the command is the empty string, which matches no command and ends in the
    // last line's "no command given".
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" && argc == 2) {
        std::cout << kUsage;
        return 0;
    }
    if (command == "hash" && argc == 3) {
        std::cout << Engine::StringHash::Of(argv[2]) << "\n";
        return 0;
    }
    if (command == "dump" && argc == 3) {
        return Dump(argv[2]);
    }
    if (command == "set" && argc == 5) {
        return Set(argv[2], argv[3], argv[4]);
    }
    // A known command gets here only with the wrong number of arguments, because the matching
    // counts have returned above.
    if (command == "hash" || command == "dump") {
        return UsageError(command + " takes exactly one argument");
    }
    if (command == "set") {
        return UsageError("set takes a file, a save name and a JSON text");
    }
    return UsageError(command.empty() ? "no command given" : "unknown command '" + command + "'");
}
