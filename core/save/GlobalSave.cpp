/*
 * Converts between the live save record and the plain Engine::SaveRecord, and keeps the play-time
 * clock. saveObjects is the stored array and saveObjectsList the working list. Init copies the
 * first over the second, new containers join the working list, and Flush copies it back before
 * ToRecord is used for writing. Both lists hold shared pointers to the same containers.
 */
#include "core/save/GlobalSave.h"

#include <unordered_map>

#include "engine/platform/Debug.h"

namespace Lumaris {

void GlobalSave::Init(float startTime) {
    // The working list read from the file is discarded here; a record without a stored array
    // starts with no containers.
    saveObjectsList = saveObjects.value_or(Containers{});
    for (const auto& container : saveObjectsList) {
        container->Detach();
    }
    // Setting both clocks to the same value makes GameTime() start at exactly the stored gameTime.
    lastFlushTime = startTime;
    time = startTime;
}

void GlobalSave::Flush(bool updateLastExitTime) {
    // Only pointers are copied, so the texts refreshed in the loop below show in both lists.
    saveObjects = saveObjectsList;
    for (const auto& container : saveObjectsList) {
        container->Flush();
    }
    // With gameTime 100, lastFlushTime 5 and time 35 this gives 130; moving lastFlushTime to 35
    // keeps the same 30 seconds from being counted again.
    gameTime += time - lastFlushTime;
    lastFlushTime = time;
    if (updateLastExitTime) {
        lastExitTime = Engine::DateTime::Now();
    }
}

SavedDataContainer* GlobalSave::FindContainer(std::int32_t hash) const {
    for (const auto& container : saveObjectsList) {
        if (container->hash == hash) {
            return container.get();
        }
    }
    return nullptr;
}

SavedDataContainer& GlobalSave::AddContainer(std::int32_t hash) {
    saveObjectsList.push_back(std::make_shared<SavedDataContainer>(hash, std::nullopt));
    return *saveObjectsList.back();
}

void GlobalSave::LogRestoreFailure(std::int32_t hash, const char* cause) {
    Engine::Debug::LogError(Engine::Format(
        "[Save Controller]: Save object {0} could not be read, it starts anew: {1}", hash, cause));
}

void GlobalSave::LogKindMismatch(std::int32_t hash) {
    Engine::Debug::LogError(Engine::Format(
        "[Save Controller]: Save object {0} was requested as another kind than it was created with", hash));
}

void GlobalSave::Info() const {
    for (const auto& container : saveObjectsList) {
        Engine::Debug::Log("Hash: " + std::to_string(container->hash));
        Engine::Debug::Log("Save Object: " + container->LiveText());
    }
}

Engine::SaveRecord GlobalSave::ToRecord() const {
    Engine::SaveRecord record;
    std::unordered_map<const SavedDataContainer*, std::size_t> indexOf;
    auto indices = [&](const Containers& containers) {
        std::vector<std::size_t> result;
        result.reserve(containers.size());
        for (const auto& container : containers) {
            // A container met for the first time gets the index it is about to occupy; one met
            // again reuses it. Two containers present in both lists are thus stored once, and each
            // list becomes {0, 1}.
            auto [known, added] = indexOf.try_emplace(container.get(), record.containers.size());
            if (added) {
                record.containers.push_back({container->hash, container->json, container->Restored});
            }
            result.push_back(known->second);
        }
        return result;
    };
    if (saveObjects) {
        record.saveObjects = indices(*saveObjects);
    }
    record.saveObjectsList = indices(saveObjectsList);
    record.gameTime = gameTime;
    record.lastExitTime = lastExitTime;
    record.lastFlushTime = lastFlushTime;
    record.time = time;
    return record;
}

std::unique_ptr<GlobalSave> GlobalSave::FromRecord(const Engine::SaveRecord& record) {
    auto globalSave = std::make_unique<GlobalSave>();
    Containers containers;
    for (const Engine::SaveRecordContainer& stored : record.containers) {
        containers.push_back(std::make_shared<SavedDataContainer>(stored.hash, stored.json));
        containers.back()->Restored = stored.restored;
    }
    auto pick = [&](const std::vector<std::size_t>& indices) {
        Containers picked;
        for (std::size_t index : indices) {
            // Picking from one shared set restores the sharing between the lists; at() throws
            // std::out_of_range for an index beyond the stored containers.
            picked.push_back(containers.at(index));
        }
        return picked;
    };
    if (record.saveObjects) {
        globalSave->saveObjects = pick(*record.saveObjects);
    }
    if (record.saveObjectsList) {
        globalSave->saveObjectsList = pick(*record.saveObjectsList);
    }
    globalSave->gameTime = record.gameTime;
    globalSave->lastExitTime = record.lastExitTime;
    globalSave->lastFlushTime = record.lastFlushTime;
    globalSave->time = record.time;
    return globalSave;
}

}  // namespace Lumaris
