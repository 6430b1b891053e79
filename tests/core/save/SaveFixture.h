/*
 * Gives each test its own data folder and simulated world, and reads the save back from disk
 * instead of asking the controller. The controller is static, so its state outlives a test object
 * unless it is unloaded. A test calls `Start` itself, which lets it put a file in place first.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "engine/platform/PersistentData.h"
#include "engine/serialization/FileBytes.h"
#include "engine/serialization/SaveRecordFormat.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/util/StringHash.h"

// A fresh data folder and world for every test; the controller is unloaded afterwards.
class SaveFixture : public testing::Test {
public:
    // Starts the controller the way the save module does, without automatic saves.
    static void Start(bool clearSave = false) { Lumaris::SaveController::Init(0.0f, clearSave, 0.0f); }

protected:
    SaveFixture() {
        Engine::PersistentData::SetPath(folder_.Path().string());
        Lumaris::Serializer::Init();
    }
    // This body runs before the members are destroyed, so the controller is unloaded while
    // `folder_` and `world_` still exist.
    ~SaveFixture() override { Lumaris::SaveController::UnloadStatic(); }

    std::filesystem::path SavePath() const { return folder_ / "save"; }
    bool SaveExists() const { return std::filesystem::exists(SavePath()); }

    std::vector<std::uint8_t> SaveBytes() const {
        return Engine::FileBytes::Read(SavePath(), Engine::SaveRecordFormat::kMaxFileBytes);
    }
    Engine::SaveRecord StoredRecord() const { return Engine::SaveRecordFormat::Decode(SaveBytes()); }

    // The stored text of the container for `name` in the file's container array.
    std::optional<std::string> StoredText(const std::string& name) const {
        const Engine::SaveRecord record = StoredRecord();
        // The indices point into `record.containers`. A record without the array counts as empty,
        // so the result is then `nullopt`, the same as for a matching container that has no text.
        for (std::size_t index : record.saveObjects.value_or(std::vector<std::size_t>{})) {
            if (record.containers[index].hash == Engine::StringHash::Of(name)) {
                return record.containers[index].json;
            }
        }
        return std::nullopt;
    }

    void WriteSave(const std::vector<std::uint8_t>& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the caller goes on.
        std::ofstream(SavePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static void Restart() {
        Lumaris::SaveController::UnloadStatic();
        Start();
    }

    Engine::TempFolder folder_;
    Engine::TestWorld world_;
};
