#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SavedDataContainer.h"
#include "engine/serialization/DateTime.h"
#include "engine/serialization/SaveRecord.h"

namespace Lumaris {

// The save file's outer record: every container plus the play-time clock.
class GlobalSave {
public:
    using Containers = std::vector<std::shared_ptr<SavedDataContainer>>;

    // Starts the record for a run at engine time `time`: the working list becomes the stored array and
    // no container has a live object yet.
    void Init(float time);
    // Brings the array, every requested object's text and the play time up to date.
    void Flush(bool updateLastExitTime);

    // The live object of kind T under `hash`: built from its text on the first request of the run (or
    // new when absent), the same object afterwards. None, with an error logged, when the key already
    // holds an object of another kind.
    template <typename T>
    std::shared_ptr<T> GetSaveObject(std::int32_t hash);

    float GameTime() const { return gameTime + time - lastFlushTime; }
    const Engine::DateTime& LastExitTime() const { return lastExitTime; }
    void SetTime(float value) { time = value; }
    const Containers& WorkingList() const { return saveObjectsList; }
    // Logs every container's key and live text, in list order.
    void Info() const;

    Engine::SaveRecord ToRecord() const;
    static std::unique_ptr<GlobalSave> FromRecord(const Engine::SaveRecord& record);

private:
    SavedDataContainer* FindContainer(std::int32_t hash) const;
    SavedDataContainer& AddContainer(std::int32_t hash);
    template <typename T>
    static std::shared_ptr<T> Restore(const std::optional<std::string>& json, std::int32_t hash);
    static void LogRestoreFailure(std::int32_t hash, const char* cause);
    static void LogKindMismatch(std::int32_t hash);

    std::optional<Containers> saveObjects;
    Containers saveObjectsList;
    float gameTime = 0.0f;
    Engine::DateTime lastExitTime;
    float lastFlushTime = 0.0f;
    float time = 0.0f;
};

template <typename T>
std::shared_ptr<T> GlobalSave::Restore(const std::optional<std::string>& json, std::int32_t hash) {
    auto object = std::make_shared<T>();
    if (!json) {
        return object;
    }
    try {
        Engine::FromJson(*json, *object);
    } catch (const std::exception& error) {
        LogRestoreFailure(hash, error.what());
        return std::make_shared<T>();
    }
    return object;
}

template <typename T>
std::shared_ptr<T> GlobalSave::GetSaveObject(std::int32_t hash) {
    static_assert(std::is_base_of_v<ISaveObject, T>, "save objects implement ISaveObject");
    SavedDataContainer* container = FindContainer(hash);
    if (!container) {
        auto object = std::make_shared<T>();
        AddContainer(hash).Attach(object);
        return object;
    }
    if (!container->Restored) {
        auto object = Restore<T>(container->json, hash);
        container->Attach(object);
        return object;
    }
    if (auto typed = std::dynamic_pointer_cast<T>(container->saveObject)) {
        return typed;
    }
    LogKindMismatch(hash);
    return nullptr;
}

}  // namespace Lumaris
