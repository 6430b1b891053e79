/*
 * Turns calls into the bytes of one binary object-graph stream, appending to the shared buffer
 * bytes_. A record is a type byte followed by its fields, and the class records are assembled from
 * the private helpers for names, types and extra type data. The primitive value methods near the
 * end append bare values without a type byte, so they can be understood only through the member
 * types written before them. Order, ids and counts are the caller's to keep: header first, message
 * end last.
 */
#include "engine/serialization/NrbfWriter.h"

#include "engine/serialization/DateTime.h"

namespace Engine {

void NrbfWriter::WriteRecordType(NrbfRecordType type) {
    bytes_.WriteByte(static_cast<std::uint8_t>(type));
}

// The root is named by id before its object is in the stream, so the caller must later write the
// root's record under this same id.
void NrbfWriter::WriteHeader(std::int32_t rootId) {
    WriteRecordType(NrbfRecordType::SerializedStreamHeader);
    bytes_.WriteInt32(rootId);
    bytes_.WriteInt32(-1);  // header id
    bytes_.WriteInt32(1);   // major version
    bytes_.WriteInt32(0);   // minor version
}

void NrbfWriter::WriteLibrary(std::int32_t libraryId, std::string_view name) {
    WriteRecordType(NrbfRecordType::BinaryLibrary);
    bytes_.WriteInt32(libraryId);
    bytes_.WriteLengthPrefixedString(name);
}

// The member count is written once, here. The type lists that follow carry no count, so
// memberTypes must be as long as memberNames.
void NrbfWriter::WriteClassInfo(std::int32_t objectId, const NrbfClassInfo& info) {
    bytes_.WriteInt32(objectId);
    bytes_.WriteLengthPrefixedString(info.name);
    bytes_.WriteInt32(static_cast<std::int32_t>(info.memberNames.size()));
    for (const std::string& name : info.memberNames) {
        bytes_.WriteLengthPrefixedString(name);
    }
}

void NrbfWriter::WriteAdditionalInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            bytes_.WriteByte(static_cast<std::uint8_t>(type.primitiveType));
            break;
        case NrbfBinaryType::SystemClass:
            bytes_.WriteLengthPrefixedString(type.className);
            break;
        case NrbfBinaryType::Class:
            bytes_.WriteLengthPrefixedString(type.className);
            bytes_.WriteInt32(type.libraryId);
            break;
        default:
            break;
    }
}

// Two passes are needed: all type bytes come first, then the extra data in the same order. Members
// typed Primitive, String, Primitive give three type bytes and then two primitive-type bytes,
// since String adds nothing in the second pass.
void NrbfWriter::WriteMemberTypeInfo(const NrbfClassInfo& info) {
    for (const NrbfMemberType& type : info.memberTypes) {
        bytes_.WriteByte(static_cast<std::uint8_t>(type.binaryType));
    }
    for (const NrbfMemberType& type : info.memberTypes) {
        WriteAdditionalInfo(type);
    }
}

void NrbfWriter::WriteClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassInfo& info) {
    WriteRecordType(NrbfRecordType::ClassWithMembersAndTypes);
    WriteClassInfo(objectId, info);
    WriteMemberTypeInfo(info);
    bytes_.WriteInt32(info.libraryId);
}

void NrbfWriter::WriteSystemClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassInfo& info) {
    WriteRecordType(NrbfRecordType::SystemClassWithMembersAndTypes);
    WriteClassInfo(objectId, info);
    WriteMemberTypeInfo(info);
}

// metadataId is the id of an object already written with a full class record. Names and types are
// not repeated, so the values must follow in that class's member order.
void NrbfWriter::WriteClassWithId(std::int32_t objectId, std::int32_t metadataId) {
    WriteRecordType(NrbfRecordType::ClassWithId);
    bytes_.WriteInt32(objectId);
    bytes_.WriteInt32(metadataId);
}

// The element type is stated once for the whole array, with the same type byte and extra data as a
// class member.
void NrbfWriter::WriteArray(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType) {
    WriteRecordType(NrbfRecordType::BinaryArray);
    bytes_.WriteInt32(objectId);
    bytes_.WriteByte(static_cast<std::uint8_t>(NrbfArrayType::Single));
    bytes_.WriteInt32(1);  // rank
    bytes_.WriteInt32(length);
    bytes_.WriteByte(static_cast<std::uint8_t>(elementType.binaryType));
    WriteAdditionalInfo(elementType);
}

void NrbfWriter::WriteString(std::int32_t objectId, std::string_view text) {
    WriteRecordType(NrbfRecordType::BinaryObjectString);
    bytes_.WriteInt32(objectId);
    bytes_.WriteLengthPrefixedString(text);
}

void NrbfWriter::WriteReference(std::int32_t objectId) {
    WriteRecordType(NrbfRecordType::MemberReference);
    bytes_.WriteInt32(objectId);
}

void NrbfWriter::WriteNull() {
    WriteRecordType(NrbfRecordType::ObjectNull);
}

void NrbfWriter::WriteMessageEnd() {
    WriteRecordType(NrbfRecordType::MessageEnd);
}

void NrbfWriter::WriteBoolean(bool value) {
    bytes_.WriteByte(value ? 1 : 0);
}

void NrbfWriter::WriteInt32(std::int32_t value) {
    bytes_.WriteInt32(value);
}

void NrbfWriter::WriteSingle(float value) {
    bytes_.WriteSingle(value);
}

void NrbfWriter::WriteDateTime(const DateTime& value) {
    bytes_.WriteUInt64(value.ToBinaryRaw());
}

}  // namespace Engine
