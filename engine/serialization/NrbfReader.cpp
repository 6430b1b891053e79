/*
 * Parses one serialized stream into a graph of objects stored flat by id. ReadStream checks the
 * header and then takes records until the end record, with ReadObject choosing the class, array or
 * string reader. Values that are objects come back through ReadValueRecord, which calls ReadObject
 * one level deeper and keeps just the id. Class descriptions are remembered in metadata_ so that
 * later objects of the class can share them. Bad input ends in input_.Fail, which throws, so a
 * partly read graph is not returned.
 */
#include "engine/serialization/NrbfReader.h"

#include "engine/serialization/DateTime.h"
#include "engine/util/Format.h"

namespace Engine {

NrbfGraph NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
    // A new reader for each call, so ids, libraries and class descriptions do not carry over
    // between streams.
    NrbfReader reader(bytes, limits);
    return reader.ReadStream();
}

NrbfGraph NrbfReader::ReadStream() {
    ReadHeader();
    for (;;) {
        const NrbfRecordType type = ReadRecordType();
        if (type == NrbfRecordType::MessageEnd) {
            break;
        }
        if (type == NrbfRecordType::BinaryLibrary) {
            ReadLibrary();
        } else {
            ReadObject(type, 0);
        }
    }
    if (input_.remaining() != 0) {
        input_.Fail(Format("{0} bytes after the end record", input_.remaining()));
    }
    // Looked up only now because the header names the root before any object has been read.
    const NrbfObject* root = graph_.Find(graph_.rootId);
    if (!root || root->kind != NrbfObject::Kind::Class) {
        input_.Fail(Format("root object {0} is not a class in the stream", graph_.rootId));
    }
    return std::move(graph_);
}

NrbfRecordType NrbfReader::ReadRecordType() {
    // Any byte is accepted here; the callers reject a value they do not expect.
    return static_cast<NrbfRecordType>(input_.ReadByte());
}

void NrbfReader::ReadHeader() {
    if (ReadRecordType() != NrbfRecordType::SerializedStreamHeader) {
        input_.Fail("not a serialization stream header");
    }
    // The fields must be read in stream order, and all of them are read before the check so that
    // the message can quote root and version together.
    graph_.rootId = input_.ReadInt32();
    input_.ReadInt32();  // header id: unused by object graphs
    const std::int32_t major = input_.ReadInt32();
    const std::int32_t minor = input_.ReadInt32();
    if (graph_.rootId <= 0 || major != 1 || minor != 0) {
        input_.Fail(Format("header with root {0} and version {1}.{2}", graph_.rootId, major, minor));
    }
}

void NrbfReader::ReadLibrary() {
    const std::int32_t id = input_.ReadInt32();
    // Checked for duplicates because emplace would silently keep the first name.
    if (id <= 0 || graph_.libraries.contains(id)) {
        input_.Fail(Format("library id {0} is not positive or not unique", id));
    }
    graph_.libraries.emplace(id, input_.ReadLengthPrefixedString(limits_.maxNameBytes));
}

// Reads an id for a new object. Ids are positive and unique across classes, arrays and strings,
// since all three share one map.
std::int32_t NrbfReader::ReadObjectId() {
    const std::int32_t id = input_.ReadInt32();
    if (id <= 0 || graph_.objects.contains(id)) {
        input_.Fail(Format("object id {0} is not positive or not unique", id));
    }
    return id;
}

// The id must come from ReadObjectId, because emplace does not replace an existing entry. The
// returned reference stays valid while nested objects are added: rehashing an unordered_map does
// not move its elements.
NrbfObject& NrbfReader::Insert(NrbfObject object) {
    const std::int32_t id = object.id;
    return graph_.objects.emplace(id, std::move(object)).first->second;
}

std::int32_t NrbfReader::ReadObject(NrbfRecordType type, int depth) {
    // Bounds the recursion, and with it the stack used on deeply nested input. Top-level objects
    // have depth 0, so a limit of 2 allows depths 0, 1 and 2 and fails at 3.
    if (depth > limits_.maxDepth) {
        input_.Fail(Format("objects nested deeper than {0}", limits_.maxDepth));
    }
    switch (type) {
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithId:
            return ReadClass(type, depth);
        case NrbfRecordType::BinaryArray:
            return ReadArray(depth);
        case NrbfRecordType::BinaryObjectString:
            return ReadString();
        default:
            input_.Fail(Format("unexpected record type {0}", static_cast<int>(type)));
    }
}

// Returns the class name and member names only and passes the object's id out through the
// parameter. ReadClass has the member types filled in next, before the description is shared.
std::shared_ptr<NrbfClassInfo> NrbfReader::ReadClassInfo(std::int32_t& objectId) {
    objectId = ReadObjectId();
    auto info = std::make_shared<NrbfClassInfo>();
    info->name = input_.ReadLengthPrefixedString(limits_.maxNameBytes);
    const std::int32_t count = input_.ReadInt32();
    // Each member costs at least two bytes (a name length and a type code).
    if (count < 0 || count > limits_.maxMembers || static_cast<std::size_t>(count) * 2 > input_.remaining()) {
        input_.Fail(Format("class '{0}' claims {1} members", info->name, count));
    }
    info->memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        info->memberNames.push_back(input_.ReadLengthPrefixedString(limits_.maxNameBytes));
    }
    return info;
}

// Reads just the code; the details that belong to it come from ReadAdditionalInfo, which for class
// members is called after the codes of all members.
NrbfMemberType NrbfReader::ReadTypeCode() {
    NrbfMemberType type;
    type.binaryType = static_cast<NrbfBinaryType>(input_.ReadByte());
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::String:
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            return type;
        default:
            input_.Fail(Format("unexpected member type {0}", static_cast<int>(type.binaryType)));
    }
}

// Libraries are looked up at the point of use, so a library record has to come before the first
// class or type that names it.
void NrbfReader::CheckLibrary(std::int32_t libraryId) {
    if (!graph_.libraries.contains(libraryId)) {
        input_.Fail(Format("library {0} used before it was declared", libraryId));
    }
}

// What follows depends on the code: a primitive type byte, a class name, or a class name with a
// library id.
void NrbfReader::ReadAdditionalInfo(NrbfMemberType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive: {
            type.primitiveType = static_cast<NrbfPrimitiveType>(input_.ReadByte());
            switch (type.primitiveType) {
                case NrbfPrimitiveType::Boolean:
                case NrbfPrimitiveType::Int32:
                case NrbfPrimitiveType::Single:
                case NrbfPrimitiveType::DateTime:
                    break;
                // Refusing other primitives here lets ReadPrimitive treat its default case as a
                // date and time.
                default:
                    input_.Fail(
                        Format("unexpected primitive type {0}", static_cast<int>(type.primitiveType)));
            }
            break;
        }
        case NrbfBinaryType::SystemClass:
            type.className = input_.ReadLengthPrefixedString(limits_.maxNameBytes);
            break;
        case NrbfBinaryType::Class:
            type.className = input_.ReadLengthPrefixedString(limits_.maxNameBytes);
            type.libraryId = input_.ReadInt32();
            CheckLibrary(type.libraryId);
            break;
        // A string type has no further details, and ReadTypeCode has already refused the codes not
        // handled here.
        default:
            break;
    }
}

// Two passes because the stream groups the data: first every type code, then the details in the
// same order. For an Int32 member and a Class member that is code, code, primitive type, then
// class name and library id.
void NrbfReader::ReadMemberTypes(NrbfClassInfo& info) {
    info.memberTypes.reserve(info.memberNames.size());
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        info.memberTypes.push_back(ReadTypeCode());
    }
    for (NrbfMemberType& type : info.memberTypes) {
        ReadAdditionalInfo(type);
    }
}

// The first object of a class carries the full description; a ClassWithId record gives only its
// own id and the id of an object that carried one.
std::int32_t NrbfReader::ReadClass(NrbfRecordType type, int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Class;
    if (type == NrbfRecordType::ClassWithId) {
        object.id = ReadObjectId();
        const std::int32_t metadataId = input_.ReadInt32();
        auto found = metadata_.find(metadataId);
        if (found == metadata_.end()) {
            input_.Fail(Format("class metadata {0} not seen before", metadataId));
        }
        object.classInfo = found->second;
    } else {
        std::shared_ptr<NrbfClassInfo> info = ReadClassInfo(object.id);
        ReadMemberTypes(*info);
        // The library id follows the member types in this record. A system class has none and
        // keeps 0.
        if (type == NrbfRecordType::ClassWithMembersAndTypes) {
            info->libraryId = input_.ReadInt32();
            CheckLibrary(info->libraryId);
        }
        // Only full descriptions are entered, so a metadata id has to name an object that brought
        // its own, not another ClassWithId object.
        metadata_.emplace(object.id, info);
        object.classInfo = std::move(info);
    }
    // Registered before its values so that a nested object cannot reuse its id.
    NrbfObject& stored = Insert(std::move(object));
    const std::shared_ptr<const NrbfClassInfo> info = stored.classInfo;
    // Collected aside while nested objects are read into the graph, then stored in one step. Until
    // then this object is in the graph with no values.
    std::vector<NrbfValue> values;
    values.reserve(info->memberTypes.size());
    for (const NrbfMemberType& memberType : info->memberTypes) {
        values.push_back(ReadMemberValue(memberType, depth));
    }
    const std::int32_t id = stored.id;
    graph_.objects.at(id).values = std::move(values);
    return id;
}

std::int32_t NrbfReader::ReadArray(int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Array;
    object.id = ReadObjectId();
    const auto arrayType = static_cast<NrbfArrayType>(input_.ReadByte());
    const std::int32_t rank = input_.ReadInt32();
    // Only one-dimensional arrays are accepted, which is why a single length is read next.
    if (arrayType != NrbfArrayType::Single || rank != 1) {
        input_.Fail(Format("array of kind {0} and rank {1}", static_cast<int>(arrayType), rank));
    }
    object.length = input_.ReadInt32();
    if (object.length < 0 || object.length > limits_.maxArrayLength) {
        input_.Fail(Format("array length {0}", object.length));
    }
    object.elementType = ReadTypeCode();
    ReadAdditionalInfo(object.elementType);
    // Array elements are read below as records that start with a type byte, and bare primitives
    // have no such byte.
    if (object.elementType.binaryType == NrbfBinaryType::Primitive) {
        input_.Fail("array of primitives");
    }
    const std::int32_t id = object.id;
    const std::int32_t length = object.length;
    Insert(std::move(object));
    // No room is reserved from the length, since a few bytes of null run can stand for many
    // elements; the vector grows with the records actually read.
    std::vector<NrbfValue> elements;
    // Counts array positions, not entries. For length 5, a reference, a run of 3 nulls and a
    // reference fill it with three entries, so values may be shorter than length and a consumer
    // must expand the runs.
    for (std::int64_t filled = 0; filled < length;) {
        NrbfValue element = ReadValueRecord(depth, true);
        const std::int64_t count = element.kind == NrbfValue::Kind::NullRun ? element.integer : 1;
        // A run must end inside the array, so the loop can only finish with filled equal to
        // length.
        if (count > length - filled) {
            input_.Fail(Format("{0} nulls overrun the array of {1}", count, length));
        }
        filled += count;
        elements.push_back(element);
    }
    graph_.objects.at(id).values = std::move(elements);
    return id;
}

std::int32_t NrbfReader::ReadString() {
    NrbfObject object;
    object.kind = NrbfObject::Kind::String;
    object.id = ReadObjectId();
    object.text = input_.ReadLengthPrefixedString(limits_.maxStringBytes);
    return Insert(std::move(object)).id;
}

// Primitive members are written bare, with their type known from the class description; other
// members begin with a record type byte.
NrbfValue NrbfReader::ReadMemberValue(const NrbfMemberType& type, int depth) {
    if (type.binaryType == NrbfBinaryType::Primitive) {
        return ReadPrimitive(type.primitiveType);
    }
    return ReadValueRecord(depth, false);
}

NrbfValue NrbfReader::ReadPrimitive(NrbfPrimitiveType type) {
    NrbfValue value;
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            value.kind = NrbfValue::Kind::Boolean;
            value.integer = input_.ReadBoolean() ? 1 : 0;
            break;
        case NrbfPrimitiveType::Int32:
            value.kind = NrbfValue::Kind::Int32;
            value.integer = input_.ReadInt32();
            break;
        case NrbfPrimitiveType::Single:
            value.kind = NrbfValue::Kind::Single;
            value.single = input_.ReadSingle();
            break;
        // This is DateTime, the one remaining type that ReadAdditionalInfo lets through.
        default: {
            value.kind = NrbfValue::Kind::DateTime;
            const std::uint64_t raw = input_.ReadUInt64();
            if (!DateTime::FromBinaryRaw(raw)) {
                input_.Fail("date and time out of range");
            }
            // The raw value is kept with its kind bits, so it may be negative as a signed number.
            // Cast it back to unsigned before giving it to FromBinaryRaw.
            value.integer = static_cast<std::int64_t>(raw);
            break;
        }
    }
    return value;
}

// Reads one non-primitive value. Array elements allow null runs; class members do not, because
// each member needs exactly one value.
NrbfValue NrbfReader::ReadValueRecord(int depth, bool allowNullRuns) {
    NrbfRecordType type = ReadRecordType();
    // Library records may stand directly before the object that needs them; they are stored and do
    // not count as a value.
    while (type == NrbfRecordType::BinaryLibrary) {
        ReadLibrary();
        type = ReadRecordType();
    }
    NrbfValue value;
    switch (type) {
        case NrbfRecordType::ObjectNull:
            // In an array a single null becomes a run of 1, so consumers meet one form of null
            // there.
            value.kind = allowNullRuns ? NrbfValue::Kind::NullRun : NrbfValue::Kind::Null;
            value.integer = 1;
            return value;
        case NrbfRecordType::MemberReference:
            value.kind = NrbfValue::Kind::Reference;
            value.integer = input_.ReadInt32();
            // Only the sign is checked, as the target may come later in the stream. Find returns
            // null for an id that no object has.
            if (value.integer <= 0) {
                input_.Fail(Format("reference to id {0}", value.integer));
            }
            return value;
        case NrbfRecordType::ObjectNullMultiple256:
        case NrbfRecordType::ObjectNullMultiple: {
            if (!allowNullRuns) {
                input_.Fail("a run of nulls outside an array");
            }
            value.kind = NrbfValue::Kind::NullRun;
            value.integer =
                type == NrbfRecordType::ObjectNullMultiple256 ? input_.ReadByte() : input_.ReadInt32();
            // A run of 0 would add an entry without filling a position, and a negative one would
            // move the array's count backwards.
            if (value.integer <= 0) {
                input_.Fail(Format("run of {0} nulls", value.integer));
            }
            return value;
        }
        default:
            value.kind = NrbfValue::Kind::Reference;
            // An object written in place is stored in the graph like a top-level one, and the
            // value holds its id. Unknown record types fail inside ReadObject.
            value.integer = ReadObject(type, depth + 1);
            return value;
    }
}

}  // namespace Engine
