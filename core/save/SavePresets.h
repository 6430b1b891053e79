#pragma once

#include <string>

namespace Lumaris {

// Developer preset copies of the save file, kept under the persistent data folder in "SavePresets/<tab>/"
// with an optional "<preset>.meta" file holding the preset's identifier. Copying presets to and from the
// save file is not part of this build: those operations do nothing.
class SavePresets {
public:
    static constexpr const char* PRESETS_FOLDER_NAME = "SavePresets";
    static constexpr const char* PRESET_FOLDER_PREFIX = "SavePresets/";
    static constexpr const char* SAVE_FILE_NAME = "save";
    static constexpr const char* DEFAULT_DIRECTORY = "Custom";
    static constexpr const char* META_SUFFIX = ".meta";
    static constexpr char SEPARATOR = '/';

    // Set whenever a preset is removed.
    static bool saveDataMofied;

    static std::string GetSavePath();
    static std::string GetDirectoryPath();
    static std::string GetDirectoryPath(const std::string& tab);
    static std::string GetPresetPath(const std::string& name, const std::string& tab = DEFAULT_DIRECTORY);
    static std::string GetFileName(const std::string& path);
    static std::string GetDirectoryName(const std::string& path);

    static void SetId(const std::string& name, const std::string& tab, const std::string& id);
    // The preset whose ".meta" text is `id` (with every ".meta" taken out of the path); empty when none is,
    // or when there is no presets folder.
    static std::string GetPresetPathById(const std::string& id);
    static bool IsSaveExist(const std::string& name, const std::string& tab = DEFAULT_DIRECTORY);
    // False for an unknown id; a ".meta" file whose preset is gone is deleted and answers false.
    static bool IsSaveExistById(const std::string& id);
    static void RemoveSave(const std::string& name, const std::string& tab = DEFAULT_DIRECTORY);
    static void RemoveSaveById(const std::string& id);
    static void LoadSaveById(const std::string& id);

    static void CreateSave(const std::string& name, const std::string& tab, const std::string& id);
    static void CreateSavePreset(const std::string& name, const std::string& tab = DEFAULT_DIRECTORY);
    static void LoadSave(const std::string& name, const std::string& tab = DEFAULT_DIRECTORY);
    static void LoadSaveFromPath(const std::string& path);

private:
    static std::string MetaPath(const std::string& presetPath) { return presetPath + META_SUFFIX; }
    static void DeletePresetFiles(const std::string& presetPath);
};

}  // namespace Lumaris
