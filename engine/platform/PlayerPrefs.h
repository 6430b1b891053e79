#pragma once

#include <string>

namespace Engine {

// Stored player settings: int, float and string values by key, kept in the file "prefs" of the data
// folder (PersistentData). The file is read on first use, and again whenever the data folder changed;
// Save writes it atomically. A damaged file is reported with a warning and read as empty settings.
// Reading a key as another type than it was stored with gives the default. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "prefs";

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every setting to the file; false, with the reason logged, when it could not.
    static bool Save();
};

}  // namespace Engine
