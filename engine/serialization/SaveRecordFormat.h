#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/SaveRecord.h"

namespace Engine {

// The save file: a SaveRecord as a binary object graph of two classes, the outer record and its
// containers, with the container array and a generic list of containers. The names below are what this
// game writes; a stream is read by its classes' member layout, since another writer of the same record
// gives the classes its own namespace and library, and a property's member its compiler's field name.
class SaveRecordFormat {
public:
    static constexpr std::string_view kLibraryName =
        "Lumaris.Core, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kRecordClass = "Lumaris.GlobalSave";
    static constexpr std::string_view kContainerClass = "Lumaris.SavedDataContainer";
    static constexpr std::string_view kContainerArrayClass = "Lumaris.SavedDataContainer[]";
    static constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";

    // No save comes near this; a larger file is not read at all.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    static std::vector<std::uint8_t> Encode(const SaveRecord& record);
    // Throws NrbfError for anything that is not such a record.
    static SaveRecord Decode(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {});
};

}  // namespace Engine
