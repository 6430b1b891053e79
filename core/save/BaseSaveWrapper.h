#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Lumaris {

class GlobalSave;

// Where save records are kept.
class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    virtual std::unique_ptr<GlobalSave> Load(const std::string& fileName) = 0;
    // Writes a record encoded on the main thread to `path` (already resolved there). May run on the writer
    // thread; throws std::runtime_error naming the cause of a failure.
    virtual void Save(const std::vector<std::uint8_t>& encodedRecord, const std::filesystem::path& path) = 0;
    virtual void Delete(const std::string& fileName) = 0;
    // Whether saves may be written on the writer thread.
    virtual bool UseThreads() const { return false; }

    // The back end in use, made on first use; nothing replaces it.
    static BaseSaveWrapper& ActiveWrapper();
};

}  // namespace Lumaris
