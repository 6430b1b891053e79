#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/assets/RecordTypes.h"

namespace Engine {

// Typed records loaded from JSON files under the asset root. A record file holds one record object or an
// array of them; every record has an "id" (unique in the database) and a "type" registered in
// RecordTypes, and its other members are the type's fields, read strictly. Records are read at start-up
// and may then keep run-time links of their own; the files are never written.
class AssetDatabase {
public:
    // `root` defaults to the source tree's assets/ folder.
    explicit AssetDatabase(std::filesystem::path root = IRONPACT_SOURCE_ASSETS);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Loads every .json file in these files or folders (relative to the root; folders recursively, in
    // name order), then checks every record reference against all records loaded so far (a template is
    // checked with every record of this load in view, so templates may nest each other in any file
    // order). All or nothing: on a JsonError nothing of this load is kept.
    void Load(const std::vector<std::string>& paths);
    // Loads the records/ and templates/ folders (those that exist).
    void LoadAll();

    // The record with this id as a T (its own type or a registered base). AssetError when it is missing
    // or of another type.
    template <typename T>
    T& Get(const std::string& id) const {
        return *static_cast<T*>(Lookup(id, typeid(T), true));
    }
    // Null when missing or of another type.
    template <typename T>
    T* Find(const std::string& id) const {
        return static_cast<T*>(Lookup(id, typeid(T), false));
    }
    // Every record that is a T, in load order.
    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const Record& record : records_) {
            if (void* cast = record.type->CastTo(record.object.get(), typeid(T))) {
                found.push_back(static_cast<T*>(cast));
            }
        }
        return found;
    }
    bool Contains(const std::string& id) const { return index_.contains(id); }
    std::size_t recordCount() const { return records_.size(); }
    // The file a record came from, as named in errors ("assets/levels/world1.json").
    const std::string& SourceOf(const std::string& id) const;

    // Checks references read outside a load (a scene file) against the loaded records; throws JsonError.
    void CheckReferences(const std::vector<PendingRecordCheck>& checks) const;

    // The path of a file under the root as errors name it.
    std::string DisplayName(const std::filesystem::path& relative) const;

    // The database that record references read outside a load fall back to (the game's own).
    static AssetDatabase* Main();
    static void SetMain(AssetDatabase* database);

private:
    struct Record {
        std::string id;
        const RecordTypes::Type* type;
        std::string source;
        std::shared_ptr<void> object;
    };
    struct Staging;

    void LoadFile(const std::filesystem::path& relative, Staging& staging);
    void ReadRecord(const JsonReader& reader, Staging& staging);
    // Takes the records from this position on out again (a failed load).
    void RemoveFrom(std::size_t firstRemoved);
    void* Lookup(const std::string& id, std::type_index type, bool required) const;
    const Record* FindRecord(const std::string& id) const;

    std::filesystem::path root_;
    std::vector<Record> records_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace Engine
