#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Lumaris {

class GlobalSave;

// Files of the save system in the persistent data folder.
class Serializer {
public:
    // Caches the persistent data folder.
    static void Init();
    // The cached folder, fetched again whenever it is empty.
    static const std::string& GetPersistentDataPath();
    // `fileName` in the persistent data folder (or itself when absolute); empty without a folder.
    static std::filesystem::path PathFor(const std::string& fileName);

    // The record's bytes as the save file holds them.
    static std::vector<std::uint8_t> Encode(const GlobalSave& globalSave);
    // Replaces the file at `path` atomically: a crash leaves the old or the new content. Touches no
    // shared state, so the writer thread may call it. Throws std::runtime_error naming the cause.
    static void Serialize(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path);
    // Reads a record. A missing file gives a fresh record (with a warning when asked); an unreadable one
    // gives a fresh record with the error logged, and is kept beside it as "<name>.bak".
    static std::unique_ptr<GlobalSave> Deserialize(const std::string& fileName, bool logIfMissing);

    static bool FileExistsAtPDP(const std::string& fileName);
    static bool FileExistsAtPath(const std::string& path);
    static bool FileExistsAtPath(const std::string& directory, const std::string& fileName);
    static void DeleteFileAtPDP(const std::string& fileName);
    static void DeleteFileAtPath(const std::string& path);
    static void DeleteFileAtPath(const std::string& directory, const std::string& fileName);

private:
    static void KeepUnreadable(const std::filesystem::path& path);
};

}  // namespace Lumaris
