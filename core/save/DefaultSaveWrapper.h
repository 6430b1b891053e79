#pragma once

#include "core/save/BaseSaveWrapper.h"

namespace Lumaris {

// Save records as files in the persistent data folder.
class DefaultSaveWrapper final : public BaseSaveWrapper {
public:
    std::unique_ptr<GlobalSave> Load(const std::string& fileName) override;
    void Save(const std::vector<std::uint8_t>& encodedRecord, const std::filesystem::path& path) override;
    void Delete(const std::string& fileName) override;
    bool UseThreads() const override { return true; }
};

}  // namespace Lumaris
