#include "engine/assets/AssetDatabase.h"

#include "engine/assets/ObjectTemplate.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

AssetDatabase*& MainDatabase() {
    static AssetDatabase* database = nullptr;
    return database;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw AssetError("cannot open " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

struct AssetDatabase::Staging {
    std::vector<Record> records;
    std::map<std::string, std::size_t, std::less<>> index;
    std::vector<PendingRecordCheck> checks;
};

AssetDatabase::AssetDatabase(std::filesystem::path root) : root_(std::move(root)) {
    RecordTypes::Register<ObjectTemplate>("ObjectTemplate");
}

AssetDatabase::~AssetDatabase() {
    if (MainDatabase() == this) {
        MainDatabase() = nullptr;
    }
}

AssetDatabase* AssetDatabase::Main() {
    return MainDatabase();
}

void AssetDatabase::SetMain(AssetDatabase* database) {
    MainDatabase() = database;
}

std::string AssetDatabase::DisplayName(const std::filesystem::path& relative) const {
    const std::filesystem::path folder =
        root_.filename().empty() ? root_.parent_path().filename() : root_.filename();
    return (folder / relative).generic_string();
}

void AssetDatabase::LoadAll() {
    std::vector<std::string> present;
    for (const char* folder : {"records", "templates"}) {
        if (std::filesystem::is_directory(root_ / folder)) {
            present.emplace_back(folder);
        }
    }
    Load(present);
}

void AssetDatabase::Load(const std::vector<std::string>& paths) {
    Staging staging;
    for (const std::string& path : paths) {
        const std::filesystem::path full = root_ / path;
        if (std::filesystem::is_directory(full)) {
            for (const auto& file : JsonFilesUnder(full)) {
                LoadFile(std::filesystem::relative(file, root_), staging);
            }
        } else {
            LoadFile(path, staging);
        }
    }
    // Checks that build templates must see every record of this load (a template nesting another of
    // the same load), so the records are indexed first and taken out again if a check fails.
    const std::size_t firstNew = records_.size();
    for (Record& record : staging.records) {
        index_.emplace(record.id, records_.size());
        records_.push_back(std::move(record));
    }
    try {
        for (std::size_t index = firstNew; index < records_.size(); ++index) {
            const Record& record = records_[index];
            if (record.type->validate) {
                AssetReadContext context(record.source, *this, &staging.checks);
                record.type->validate(record.object.get(), context);
            }
        }
        CheckReferences(staging.checks);
    } catch (...) {
        RemoveFrom(firstNew);
        throw;
    }
}

void AssetDatabase::RemoveFrom(std::size_t firstRemoved) {
    for (std::size_t index = firstRemoved; index < records_.size(); ++index) {
        index_.erase(records_[index].id);
    }
    records_.resize(firstRemoved);
}

void AssetDatabase::LoadFile(const std::filesystem::path& relative, Staging& staging) {
    AssetReadContext context(DisplayName(relative), *this, &staging.checks);
    const JsonValue tree = JsonReader::Parse(ReadWholeFile(root_ / relative), context);
    const JsonReader reader(tree, context);
    if (tree.is_array()) {
        for (std::size_t index = 0; index < tree.size(); ++index) {
            ReadRecord(reader.Element(index), staging);
        }
    } else if (tree.is_object()) {
        ReadRecord(reader, staging);
    } else {
        reader.FailExpected("a record object or an array of records");
    }
}

void AssetDatabase::ReadRecord(const JsonReader& reader, Staging& staging) {
    reader.ExpectObject();
    const JsonValue* id = reader.Find("id");
    if (!id) {
        reader.Fail("missing field \"id\"");
    }
    if (!id->is_string() || id->get_ref<const std::string&>().empty()) {
        reader.Member("id", *id).FailExpected("a non-empty string");
    }
    const JsonValue* typeName = reader.Find("type");
    if (!typeName) {
        reader.Fail("missing field \"type\"");
    }
    const JsonReader typeReader = reader.Member("type", *typeName);
    if (!typeName->is_string()) {
        typeReader.FailExpected("a record type name");
    }
    const RecordTypes::Type* type = RecordTypes::Find(typeName->get_ref<const std::string&>());
    if (!type) {
        typeReader.Fail("unknown record type \"" + typeName->get_ref<const std::string&>() +
                        "\" (known: " + RecordTypes::KnownNames() + ")");
    }
    const std::string& key = id->get_ref<const std::string&>();
    const Record* earlier = FindRecord(key);
    if (const auto staged = staging.index.find(key); staged != staging.index.end()) {
        earlier = &staging.records[staged->second];
    }
    if (earlier) {
        reader.Member("id", *id).Fail("id \"" + key + "\" is already used in " + earlier->source);
    }
    Record record{key, type, reader.context().source(), type->read(reader)};
    staging.index.emplace(key, staging.records.size());
    staging.records.push_back(std::move(record));
}

void AssetDatabase::CheckReferences(const std::vector<PendingRecordCheck>& checks) const {
    for (const PendingRecordCheck& check : checks) {
        const Record* target = FindRecord(check.id);
        if (!target) {
            throw JsonError(check.source, check.path, "no record with id \"" + check.id + "\"");
        }
        if (!target->type->CastTo(target->object.get(), check.expected)) {
            throw JsonError(check.source, check.path,
                            "record \"" + check.id + "\" is a " + target->type->name + ", expected a " +
                                RecordTypes::NameOf(check.expected));
        }
    }
}

const AssetDatabase::Record* AssetDatabase::FindRecord(const std::string& id) const {
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : &records_[found->second];
}

const std::string& AssetDatabase::SourceOf(const std::string& id) const {
    const Record* record = FindRecord(id);
    if (!record) {
        throw AssetError("no record with id \"" + id + "\"");
    }
    return record->source;
}

void* AssetDatabase::Lookup(const std::string& id, std::type_index type, bool required) const {
    const Record* record = FindRecord(id);
    if (!record) {
        if (required) {
            throw AssetError("no record with id \"" + id + "\"");
        }
        return nullptr;
    }
    void* cast = record->type->CastTo(record->object.get(), type);
    if (!cast && required) {
        throw AssetError("record \"" + id + "\" (" + record->source + ") is a " + record->type->name +
                         ", not a " + RecordTypes::NameOf(type));
    }
    return cast;
}

}  // namespace Engine
