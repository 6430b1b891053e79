/*
 * Builds preset paths and finds, checks and removes preset files on disk. A preset is addressed
 * either by name and tab, which gives its path directly, or by identifier, which requires
 * searching the ".meta" files. Both ways of removing end in DeletePresetFiles, which takes the
 * preset and its ".meta" file together. No index is kept in memory, so each identifier lookup
 * reads the folders afresh.
 */
#include "core/save/SavePresets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/save/Serializer.h"
#include "engine/platform/Debug.h"

namespace Lumaris {
namespace {

std::string Join(const std::string& folder, const std::string& name) {
    // The path operator adds the separator; an absolute name replaces the folder instead of being
    // appended to it.
    return (std::filesystem::path(folder) / name).string();
}

std::string ReadWholeText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as stored, so the identifier comparison is byte for byte.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string WithoutMetaSuffixes(std::string path) {
    const std::string suffix = SavePresets::META_SUFFIX;
    // Erasing pulls the rest of the text back to the found position, so the search resumes there
    // rather than after it: "one.meta.meta" becomes "one.meta" and then "one".
    for (auto found = path.find(suffix); found != std::string::npos; found = path.find(suffix, found)) {
        path.erase(found, suffix.size());
    }
    return path;
}

}  // namespace

bool SavePresets::saveDataMofied = false;

std::string SavePresets::GetSavePath() {
    return Join(Serializer::GetPersistentDataPath(), SAVE_FILE_NAME);
}

std::string SavePresets::GetDirectoryPath() {
    return Join(Serializer::GetPersistentDataPath(), PRESETS_FOLDER_NAME);
}

std::string SavePresets::GetDirectoryPath(const std::string& tab) {
    return Join(GetDirectoryPath(), tab);
}

std::string SavePresets::GetPresetPath(const std::string& name, const std::string& tab) {
    return Join(GetDirectoryPath(tab), name);
}

std::string SavePresets::GetFileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string SavePresets::GetDirectoryName(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

void SavePresets::SetId(const std::string& name, const std::string& tab, const std::string& id) {
    const std::string metaPath = MetaPath(GetPresetPath(name, tab));
    // An ofstream creates no folders: if the tab's folder is missing, opening fails, the insertion
    // does nothing and the check below logs the path.
    std::ofstream file(metaPath, std::ios::binary | std::ios::trunc);
    file << id;
    if (!file) {
        Engine::Debug::LogError(Engine::Format("[Save Presets]: Cannot write \"{0}\"", metaPath));
    }
}

std::string SavePresets::GetPresetPathById(const std::string& id) {
    std::error_code error;
    // With the error_code form a missing presets folder yields an end iterator, so the loop is
    // skipped instead of throwing.
    for (const auto& tab : std::filesystem::directory_iterator(GetDirectoryPath(), error)) {
        if (!tab.is_directory(error)) {
            continue;
        }
        for (const auto& file : std::filesystem::directory_iterator(tab.path(), error)) {
            const std::string path = file.path().string();
            // The cheap name test runs first, so only ".meta" files are opened. If two hold the
            // same identifier, the first one met wins, and directory order is unspecified.
            if (path.ends_with(META_SUFFIX) && file.is_regular_file(error) &&
                ReadWholeText(file.path()) == id) {
                return WithoutMetaSuffixes(path);
            }
        }
    }
    return {};
}

bool SavePresets::IsSaveExist(const std::string& name, const std::string& tab) {
    return Serializer::FileExistsAtPath(GetPresetPath(name, tab));
}

bool SavePresets::IsSaveExistById(const std::string& id) {
    const std::string presetPath = GetPresetPathById(id);
    if (presetPath.empty()) {
        return false;
    }
    if (Serializer::FileExistsAtPath(presetPath)) {
        return true;
    }
    // The lookup proved that the ".meta" file exists, so a missing preset means it is an orphan;
    // removing it stops later lookups from finding it.
    Serializer::DeleteFileAtPath(MetaPath(presetPath));
    return false;
}

void SavePresets::DeletePresetFiles(const std::string& presetPath) {
    for (const std::string& path : {presetPath, MetaPath(presetPath)}) {
        // Either file may be absent, since a preset need not have an identifier.
        if (Serializer::FileExistsAtPath(path)) {
            Serializer::DeleteFileAtPath(path);
        }
    }
    saveDataMofied = true;
}

void SavePresets::RemoveSave(const std::string& name, const std::string& tab) {
    DeletePresetFiles(GetPresetPath(name, tab));
}

void SavePresets::RemoveSaveById(const std::string& id) {
    const std::string presetPath = GetPresetPathById(id);
    // An unknown identifier deletes nothing and leaves saveDataMofied as it was.
    if (!presetPath.empty()) {
        DeletePresetFiles(presetPath);
    }
}

void SavePresets::LoadSaveById(const std::string& id) {
    if (GetPresetPathById(id).empty()) {
        Engine::Debug::LogError(
            Engine::Format("[Save Presets]: Preset with id {0} doesn\u2019t  exist!", id));
    }
}

void SavePresets::CreateSave(const std::string&, const std::string&, const std::string&) {}

void SavePresets::CreateSavePreset(const std::string&, const std::string&) {}

void SavePresets::LoadSave(const std::string&, const std::string&) {}

void SavePresets::LoadSaveFromPath(const std::string&) {}

}  // namespace Lumaris
