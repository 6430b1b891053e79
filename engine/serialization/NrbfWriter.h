#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/NrbfGraph.h"

namespace Engine {

class DateTime;

// Writes the records of one stream in the order the caller gives them. Class records write their
// metadata; the caller then writes exactly one value per member (primitives raw, everything else as a
// reference, a null or an inline string).
class NrbfWriter {
public:
    void WriteHeader(std::int32_t rootId);
    void WriteLibrary(std::int32_t libraryId, std::string_view name);
    void WriteClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassInfo& info);
    void WriteSystemClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassInfo& info);
    void WriteClassWithId(std::int32_t objectId, std::int32_t metadataId);
    // A one-dimensional array record; `length` element values follow.
    void WriteArray(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType);
    void WriteString(std::int32_t objectId, std::string_view text);
    void WriteReference(std::int32_t objectId);
    void WriteNull();
    void WriteMessageEnd();

    void WriteBoolean(bool value);
    void WriteInt32(std::int32_t value);
    void WriteSingle(float value);
    void WriteDateTime(const DateTime& value);

    std::vector<std::uint8_t> Take() { return bytes_.Take(); }

private:
    void WriteRecordType(NrbfRecordType type);
    void WriteClassInfo(std::int32_t objectId, const NrbfClassInfo& info);
    void WriteMemberTypeInfo(const NrbfClassInfo& info);
    void WriteAdditionalInfo(const NrbfMemberType& type);

    ByteWriter bytes_;
};

}  // namespace Engine
