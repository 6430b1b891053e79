/*
 * Moves save records between memory and disk. Writing is split in two: Encode turns the record
 * into self-contained bytes, and Serialize later puts those bytes on disk without needing the
 * record. Reading goes through Deserialize, which gives back a fresh record when the file is
 * missing or cannot be decoded. File names are resolved by PathFor against a cached folder, and an
 * empty path means that there is no folder to work in.
 */
#include "core/save/Serializer.h"

#include <stdexcept>
#include <system_error>

#include "core/save/GlobalSave.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PersistentData.h"
#include "engine/serialization/FileBytes.h"
#include "engine/serialization/SaveRecordFormat.h"

namespace Lumaris {
namespace {

// A static inside a function is built on first use, so the cache is ready even if another file's
// static initialiser asks for it.
std::string& CachedPath() {
    static std::string path;
    return path;
}

}  // namespace

void Serializer::Init() {
    CachedPath() = Engine::PersistentData::Path();
}

const std::string& Serializer::GetPersistentDataPath() {
    if (CachedPath().empty()) {
        Init();
    }
    return CachedPath();
}

std::filesystem::path Serializer::PathFor(const std::string& fileName) {
    const std::filesystem::path name(fileName);
    if (name.is_absolute()) {
        return name;
    }
    const std::string& folder = GetPersistentDataPath();
    // Without this check a bare name would resolve against the working directory, and saves would
    // land wherever the program was started.
    return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / name;
}

std::vector<std::uint8_t> Serializer::Encode(const GlobalSave& globalSave) {
    return Engine::SaveRecordFormat::Encode(globalSave.ToRecord());
}

void Serializer::Serialize(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    // PathFor gives an empty path when there is no folder; here that is a failure, while
    // Deserialize treats it as a missing file.
    if (path.empty()) {
        throw std::runtime_error("there is no persistent data folder");
    }
    std::string error;
    // The view borrows the bytes without copying and carries their length, so zero bytes inside
    // the record do not cut it short.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Engine::AtomicFile::Write(path.string(), content, error)) {
        throw std::runtime_error(error);
    }
}

std::unique_ptr<GlobalSave> Serializer::Deserialize(const std::string& fileName, bool logIfMissing) {
    const std::filesystem::path path = PathFor(fileName);
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) {
        if (logIfMissing) {
            Engine::Debug::LogWarning("File at path : \"" + path.string() + "\" does not exist.");
        }
        return std::make_unique<GlobalSave>();
    }
    // Reading, decoding and rebuilding share one try, so a std::exception from any of the three
    // ends in the same log entry, backup and fresh record.
    try {
        const std::vector<std::uint8_t> bytes =
            Engine::FileBytes::Read(path, Engine::SaveRecordFormat::kMaxFileBytes);
        return GlobalSave::FromRecord(Engine::SaveRecordFormat::Decode(bytes));
    } catch (const std::exception& failure) {
        Engine::Debug::LogError(
            Engine::Format("[Save Controller]: Cannot read \"{0}\": {1}", path.string(), failure.what()));
    }
    // Reached only after a failure, since a good read has already returned.
    KeepUnreadable(path);
    return std::make_unique<GlobalSave>();
}

// The next save replaces the unreadable file; a copy keeps whatever it held.
void Serializer::KeepUnreadable(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    // Appends to the whole name instead of replacing the extension: "a.dat" becomes "a.dat.bak".
    backup += ".bak";
    std::error_code error;
    // Overwriting means that only the latest unreadable file is kept. The error code overload lets
    // loading go on with a fresh record even when the copy fails.
    std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        Engine::Debug::LogError(
            Engine::Format("[Save Controller]: Cannot keep a copy of \"{0}\" as \"{1}\": {2}", path.string(),
                           backup.string(), error.message()));
    }
}

bool Serializer::FileExistsAtPDP(const std::string& fileName) {
    const std::filesystem::path path = PathFor(fileName);
    return !path.empty() && FileExistsAtPath(path.string());
}

bool Serializer::FileExistsAtPath(const std::string& path) {
    std::error_code error;
    // A directory of that name counts as no file, and a failed check gives false instead of
    // throwing.
    return std::filesystem::is_regular_file(path, error);
}

bool Serializer::FileExistsAtPath(const std::string& directory, const std::string& fileName) {
    // The path operator drops the directory when fileName is absolute, so such a name is checked
    // as it stands.
    return FileExistsAtPath((std::filesystem::path(directory) / fileName).string());
}

void Serializer::DeleteFileAtPDP(const std::string& fileName) {
    const std::filesystem::path path = PathFor(fileName);
    if (!path.empty()) {
        DeleteFileAtPath(path.string());
    }
}

void Serializer::DeleteFileAtPath(const std::string& path) {
    std::error_code error;
    // Removing a file that is not there sets no error, so only real failures are logged.
    std::filesystem::remove(path, error);
    if (error) {
        Engine::Debug::LogError(
            Engine::Format("[Save Controller]: Cannot delete \"{0}\": {1}", path, error.message()));
    }
}

void Serializer::DeleteFileAtPath(const std::string& directory, const std::string& fileName) {
    DeleteFileAtPath((std::filesystem::path(directory) / fileName).string());
}

}  // namespace Lumaris
