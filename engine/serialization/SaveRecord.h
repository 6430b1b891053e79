#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/DateTime.h"

namespace Engine {

// One container of the save file: a key and the JSON text stored under it.
struct SaveRecordContainer {
    std::int32_t hash = 0;
    std::optional<std::string> json;
    bool restored = false;

    bool operator==(const SaveRecordContainer& other) const = default;
};

// The save file's outer record as plain data. The array and the list name containers by index, so one
// container can sit in both, as in the stored object graph; none stands for a null member.
struct SaveRecord {
    std::vector<SaveRecordContainer> containers;
    std::optional<std::vector<std::size_t>> saveObjects;
    std::optional<std::vector<std::size_t>> saveObjectsList;
    float gameTime = 0.0f;
    DateTime lastExitTime;
    float lastFlushTime = 0.0f;
    float time = 0.0f;

    bool operator==(const SaveRecord& other) const = default;
};

}  // namespace Engine
