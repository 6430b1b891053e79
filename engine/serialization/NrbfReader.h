#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/serialization/ByteReader.h"
#include "engine/serialization/NrbfGraph.h"

namespace Engine {

// Bounds on what one stream may claim. Sizes are checked against these and against the bytes present
// before anything is allocated for them.
struct NrbfLimits {
    int maxDepth = 8;              // objects written inside other objects
    std::int32_t maxMembers = 64;  // per class
    std::int32_t maxArrayLength = 1 << 20;
    std::size_t maxNameBytes = 4096;  // class, member and library names
    std::size_t maxStringBytes = 16 << 20;
};

// A strict reader of one binary object-graph stream: the header, libraries, classes with their member
// types, single-dimension arrays, strings, references and nulls, up to the end record and nothing after
// it. Any other record, a bad id or reference, an over-long size or a cut-off stream is an NrbfError.
class NrbfReader {
public:
    static NrbfGraph Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {});

private:
    NrbfReader(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
        : input_(bytes), limits_(limits) {}

    NrbfGraph ReadStream();
    void ReadHeader();
    void ReadLibrary();
    // Reads the object record of the given type (its type byte already read); returns its id.
    std::int32_t ReadObject(NrbfRecordType type, int depth);
    std::int32_t ReadClass(NrbfRecordType type, int depth);
    std::int32_t ReadArray(int depth);
    std::int32_t ReadString();
    std::shared_ptr<NrbfClassInfo> ReadClassInfo(std::int32_t& objectId);
    void ReadMemberTypes(NrbfClassInfo& info);
    NrbfMemberType ReadTypeCode();
    void ReadAdditionalInfo(NrbfMemberType& type);
    void CheckLibrary(std::int32_t libraryId);
    NrbfValue ReadMemberValue(const NrbfMemberType& type, int depth);
    NrbfValue ReadPrimitive(NrbfPrimitiveType type);
    // A reference, null or inline object in a member or element position; libraries may precede it.
    NrbfValue ReadValueRecord(int depth, bool allowNullRuns);
    std::int32_t ReadObjectId();
    NrbfObject& Insert(NrbfObject object);
    NrbfRecordType ReadRecordType();

    ByteReader input_;
    NrbfLimits limits_;
    NrbfGraph graph_;
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassInfo>> metadata_;
};

}  // namespace Engine
