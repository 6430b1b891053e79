/*
 * Passes each storage call straight to Serializer: loading and deleting go by file name, while
 * saving takes bytes already encoded and a path already resolved, so it needs no live record.
 */
#include "core/save/DefaultSaveWrapper.h"

#include "core/save/GlobalSave.h"
#include "core/save/Serializer.h"

namespace Lumaris {

std::unique_ptr<GlobalSave> DefaultSaveWrapper::Load(const std::string& fileName) {
    return Serializer::Deserialize(fileName, false);
}

void DefaultSaveWrapper::Save(const std::vector<std::uint8_t>& encodedRecord,
                              const std::filesystem::path& path) {
    Serializer::Serialize(encodedRecord, path);
}

void DefaultSaveWrapper::Delete(const std::string& fileName) {
    Serializer::DeleteFileAtPDP(fileName);
}

}  // namespace Lumaris
