#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/save/GlobalSave.h"
#include "engine/util/StringHash.h"

namespace Lumaris {

// Keeps the player's progress in one file. Modules fetch save objects by unique name, change them and
// mark the save as required; the file is written on the auto-save interval, on focus loss and quit, and
// on explicit saves. Records and objects are touched on the main thread only: a save flushes and encodes
// there, then hands the bytes to the writer thread.
class SaveCallbackReceiver;

class SaveController {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save";

    // Start-up: loads the file (or starts clean), then saves every `autoSaveDelay` seconds when positive.
    // `overrideTime` -1 means the engine's game time now.
    static void Init(float autoSaveDelay, bool clearSave = false, float overrideTime = -1.0f);

    // The live save object of kind T under the name's key, made when absent. None, with an error logged,
    // before start-up or when the key holds another kind. Valid for the whole run.
    template <typename T>
    static std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(Engine::StringHash::Of(uniqueName));
    }
    template <typename T>
    static std::shared_ptr<T> GetSaveObject(std::int32_t hash) {
        GlobalSave* globalSave = LoadedRecord();
        return globalSave ? globalSave->GetSaveObject<T>(hash) : nullptr;
    }

    static void MarkAsSaveIsRequired();
    // Writes the file when forced or marked required. With `useThreads` the write happens on the writer
    // thread; "[Save Controller]: Game is saved!" is logged once it really happened.
    static void Save(bool forceSave = false, bool useThreads = true);

    static bool IsSaveLoaded();
    static float GameTime();
    static Engine::DateTime LastExitTime();
    static void UpdateTime(float time);
    // Flushes `globalSave` (keeping its exit time) and writes it to "save"; nothing for none.
    static void SaveCustom(GlobalSave* globalSave);
    // Flushes the live record (keeping its exit time) and writes it to `fullFileName` (in the persistent
    // data folder unless absolute).
    static void PresetsSave(const std::string& fullFileName);
    // "save" read afresh and started with the engine's time now; the live record is not touched.
    static std::unique_ptr<GlobalSave> GetGlobalSave();
    static void DeleteSaveFile();
    static void Info();
    // Returns once every save handed to the writer thread is on disk.
    static void WaitForPendingWrites();
    // Finishes every queued write and ends the writer thread. The app calls it before main returns, so
    // no write is left to run while statics go at exit.
    static void Shutdown();
    static void UnloadStatic();

    // Raised after a record was loaded from the file (not after a clean start).
    static SimpleCallback OnSaveLoaded;

private:
    static GlobalSave* LoadedRecord();
    static void StartClean(float time);
    static void Load(float time);
    static SaveCallbackReceiver& Receiver();
    static float EngineTime();
    // Writes bytes encoded on the main thread; a regular save announces success and, on failure, asks
    // for the save again.
    static void Write(std::vector<std::uint8_t> bytes, const std::string& fileName, bool regular,
                      bool threaded);
};

}  // namespace Lumaris
