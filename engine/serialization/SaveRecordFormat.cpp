/*
 * Converts a SaveRecord to the bytes of a binary object graph and back. Encoding works breadth
 * first: GraphEncoder writes a reference where an object is due, queues the object and writes it
 * later under the id already given out. Decoding lets NrbfReader build a graph keyed by id, which
 * GraphDecoder then follows from the root, throwing NrbfError on a mismatch. Both directions share
 * the same class descriptions, so member order there must agree with the encoder's write order and
 * the decoder's values indexes. A container referenced twice is stored once.
 */
#include "engine/serialization/SaveRecordFormat.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/util/Format.h"

namespace Engine {
namespace {

// The root and the library share one number space with all other objects, so the ids handed out
// during encoding start at 3.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

NrbfMemberType PrimitiveMember(NrbfPrimitiveType type) {
    NrbfMemberType member;
    member.primitiveType = type;
    return member;
}

NrbfMemberType ClassMember(NrbfBinaryType binaryType, std::string name, std::int32_t libraryId) {
    NrbfMemberType member;
    member.binaryType = binaryType;
    member.className = std::move(name);
    member.libraryId = libraryId;
    return member;
}

NrbfMemberType StringMember() {
    NrbfMemberType member;
    member.binaryType = NrbfBinaryType::String;
    return member;
}

// The name closes with two brackets, one for the type argument and one for the argument list.
// ClassNameMatches relies on this prefix and ending when it compares list names.
std::string ListClassName() {
    return Format("{0}{1}, {2}]]", SaveRecordFormat::kListClassPrefix, SaveRecordFormat::kContainerClass,
                  SaveRecordFormat::kLibraryName);
}

NrbfMemberType ContainerArrayMember() {
    return ClassMember(NrbfBinaryType::Class, std::string(SaveRecordFormat::kContainerArrayClass),
                       kLibraryId);
}

NrbfMemberType ContainerElement() {
    return ClassMember(NrbfBinaryType::Class, std::string(SaveRecordFormat::kContainerClass), kLibraryId);
}

// Names and types are parallel lists: entry i of each describes value i. Reordering them changes
// the stream and also calls for changes in GraphEncoder::Encode and GraphDecoder::Decode, which go
// by position.
const NrbfClassInfo& RecordClass() {
    static const NrbfClassInfo info{
        std::string(SaveRecordFormat::kRecordClass),
        kLibraryId,
        {"saveObjects", "saveObjectsList", "gameTime", "lastExitTime", "lastFlushTime", "Time"},
        {ContainerArrayMember(), ClassMember(NrbfBinaryType::SystemClass, ListClassName(), 0),
         PrimitiveMember(NrbfPrimitiveType::Single), PrimitiveMember(NrbfPrimitiveType::DateTime),
         PrimitiveMember(NrbfPrimitiveType::Single), PrimitiveMember(NrbfPrimitiveType::Single)}};
    return info;
}

const NrbfClassInfo& ContainerClass() {
    static const NrbfClassInfo info{std::string(SaveRecordFormat::kContainerClass),
                                    kLibraryId,
                                    {"hash", "json", "Restored"},
                                    {PrimitiveMember(NrbfPrimitiveType::Int32), StringMember(),
                                     PrimitiveMember(NrbfPrimitiveType::Boolean)}};
    return info;
}

// Library id 0 marks a class that belongs to no library. It is written with the system class
// record, which has no library field, and MembersMatch accepts only classes that agree on this
// point.
const NrbfClassInfo& ListClass() {
    static const NrbfClassInfo info{ListClassName(),
                                    0,
                                    {"_items", "_size", "_version"},
                                    {ContainerArrayMember(), PrimitiveMember(NrbfPrimitiveType::Int32),
                                     PrimitiveMember(NrbfPrimitiveType::Int32)}};
    return info;
}

// Writes objects in the order a reference implementation of the format does: each object's members
// first, objects they refer to afterwards, first come first written.
class GraphEncoder {
public:
    explicit GraphEncoder(const SaveRecord& record)
        : record_(record), containerIds_(record.containers.size(), 0) {}

    // With saveObjects {0, 1} and saveObjectsList {1}, the array gets id 3 and the list 4. Writing
    // the array gives the containers ids 5 and 6, and writing the list gives its items array id 7.
    // That last array then refers to 6 again instead of queueing a second copy.
    std::vector<std::uint8_t> Encode() {
        writer_.WriteHeader(kRootId);
        writer_.WriteLibrary(kLibraryId, SaveRecordFormat::kLibraryName);
        writer_.WriteClassWithMembersAndTypes(kRootId, RecordClass());
        // The six values from here on must follow the member order of RecordClass. An absent
        // optional becomes a null record, while an empty vector still becomes an array or list of
        // length 0.
        WriteScheduled(record_.saveObjects ? Pending::Kind::Array : Pending::Kind::None);
        WriteScheduled(record_.saveObjectsList ? Pending::Kind::List : Pending::Kind::None);
        writer_.WriteSingle(record_.gameTime);
        writer_.WriteDateTime(record_.lastExitTime);
        writer_.WriteSingle(record_.lastFlushTime);
        writer_.WriteSingle(record_.time);
        // Write may queue further objects, so the entry is copied and removed first. The loop ends
        // because the array, the list and its items are queued at most once and each container
        // only on its first reference.
        while (!queue_.empty()) {
            const Pending next = queue_.front();
            queue_.pop_front();
            Write(next);
        }
        writer_.WriteMessageEnd();
        return writer_.Take();
    }

private:
    // An object that has been referenced but not yet written. The id is fixed at the time of the
    // reference, and index matters only for containers.
    struct Pending {
        enum class Kind { None, Array, List, Items, Container };
        Kind kind;
        std::int32_t id;
        std::size_t index;
    };

    void WriteScheduled(Pending::Kind kind, std::size_t index = 0) {
        if (kind == Pending::Kind::None) {
            writer_.WriteNull();
            return;
        }
        const std::int32_t id = nextId_++;
        queue_.push_back({kind, id, index});
        writer_.WriteReference(id);
    }

    // Id 0 means not yet referenced, which works because real ids start above it. The first
    // reference assigns an id and queues the container; later ones reuse the id, so sharing
    // survives in the stream. An index outside the containers makes at() throw.
    void WriteContainerReference(std::size_t index) {
        if (containerIds_.at(index) == 0) {
            containerIds_[index] = nextId_++;
            queue_.push_back({Pending::Kind::Container, containerIds_[index], index});
        }
        writer_.WriteReference(containerIds_[index]);
    }

    void WriteContainerArray(std::int32_t id, const std::vector<std::size_t>& indices) {
        writer_.WriteArray(id, static_cast<std::int32_t>(indices.size()), ContainerElement());
        for (std::size_t index : indices) {
            WriteContainerReference(index);
        }
    }

    // The first container written carries the full class description, and later ones only point to
    // its id. That works because the queue writes them one after another, so the description
    // precedes its users.
    void WriteContainer(std::int32_t id, const SaveRecordContainer& container) {
        if (containerMetadataId_ == 0) {
            writer_.WriteClassWithMembersAndTypes(id, ContainerClass());
            containerMetadataId_ = id;
        } else {
            writer_.WriteClassWithId(id, containerMetadataId_);
        }
        writer_.WriteInt32(container.hash);
        if (container.json) {
            // The string is written in place rather than queued, yet it still uses up an id. A
            // json that is present but empty is a string record, distinct from the null record for
            // an absent one.
            writer_.WriteString(nextId_++, *container.json);
        } else {
            writer_.WriteNull();
        }
        writer_.WriteBoolean(container.restored);
    }

    // The optionals can be dereferenced here because Array and List are queued only when their
    // optional holds a value, and Items only while writing the List.
    void Write(const Pending& pending) {
        switch (pending.kind) {
            case Pending::Kind::Array:
                WriteContainerArray(pending.id, *record_.saveObjects);
                break;
            case Pending::Kind::List: {
                const auto size = static_cast<std::int32_t>(record_.saveObjectsList->size());
                writer_.WriteSystemClassWithMembersAndTypes(pending.id, ListClass());
                // The list object holds only a reference to its items array, which is queued as an
                // object of its own. The three values follow the order _items, _size, _version.
                WriteScheduled(Pending::Kind::Items);
                writer_.WriteInt32(size);
                writer_.WriteInt32(size);  // version: any value will do
                break;
            }
            case Pending::Kind::Items:
                WriteContainerArray(pending.id, *record_.saveObjectsList);
                break;
            case Pending::Kind::Container:
                WriteContainer(pending.id, record_.containers.at(pending.index));
                break;
            case Pending::Kind::None:
                break;
        }
    }

    const SaveRecord& record_;
    NrbfWriter writer_;
    std::int32_t nextId_ = kLibraryId + 1;
    std::int32_t containerMetadataId_ = 0;
    std::vector<std::int32_t> containerIds_;
    std::deque<Pending> queue_;
};

// Being noreturn, this lets callers go on to use a pointer or value right after the check that
// guards it.
[[noreturn]] void Reject(const std::string& problem) {
    throw NrbfError("save record: " + problem);
}

// The members that stand behind a property, which a compiler stores under its backing field's name.
bool IsProperty(std::string_view member) {
    return member == "Time" || member == "Restored";
}

bool MemberNameMatches(std::string_view actual, std::string_view expected) {
    if (actual == expected) {
        return true;
    }
    // For the expected name Time, the accepted long form is <Time>k__BackingField: 4 characters,
    // the opening bracket and a 16-character suffix, 21 in all. Testing the length first keeps
    // substr in range and leaves no room for extra characters. The encoder itself writes the short
    // form.
    constexpr std::string_view kBackingSuffix = ">k__BackingField";
    return IsProperty(expected) && actual.size() == expected.size() + 1 + kBackingSuffix.size() &&
           actual.starts_with('<') && actual.substr(1, expected.size()) == expected &&
           actual.ends_with(kBackingSuffix);
}

// Class names are the writer's, so only their shape counts: an array of some class, a generic list of
// some class, or any class.
bool ClassNameMatches(std::string_view actual, std::string_view expected) {
    // A list must have both the prefix and the closing brackets, whatever its element class. For
    // an expected array name, Foo[] passes but a bare [] does not, as it names no class.
    if (expected.starts_with(SaveRecordFormat::kListClassPrefix)) {
        return actual.starts_with(SaveRecordFormat::kListClassPrefix) && actual.ends_with("]]");
    }
    if (expected.ends_with("[]")) {
        return actual.size() > 2 && actual.ends_with("[]");
    }
    return !actual.empty();
}

// An expected type without a class name, such as a primitive or a string, skips the name test.
// Library ids are not compared, because another writer may number its libraries differently.
bool TypeMatches(const NrbfMemberType& actual, const NrbfMemberType& expected) {
    return actual.binaryType == expected.binaryType && actual.primitiveType == expected.primitiveType &&
           (expected.className.empty() || ClassNameMatches(actual.className, expected.className));
}

bool MembersMatch(const NrbfClassInfo& actual, const NrbfClassInfo& expected) {
    if ((actual.libraryId == 0) != (expected.libraryId == 0) ||
        actual.memberNames.size() != expected.memberNames.size()) {
        return false;
    }
    for (std::size_t i = 0; i < actual.memberNames.size(); ++i) {
        if (!MemberNameMatches(actual.memberNames[i], expected.memberNames[i])) {
            return false;
        }
    }
    return true;
}

// Maps a graph onto a SaveRecord, checking every class, member and reference on the way.
class GraphDecoder {
public:
    explicit GraphDecoder(const NrbfGraph& graph) : graph_(graph) {}

    // The array is decoded before the list, so containers are numbered in the order they are first
    // met. Encoding saveObjects {1, 0} therefore decodes as {0, 1} with the two containers
    // swapped. The record is moved out at the end, so a decoder serves for one call.
    SaveRecord Decode() {
        const NrbfObject& root = ClassObject(graph_.rootId, RecordClass(), "save record");
        record_.saveObjects = ContainerArray(root.values[0], std::nullopt);
        record_.saveObjectsList = List(root.values[1]);
        record_.gameTime = root.values[2].single;
        record_.lastExitTime = *DateTime::FromBinaryRaw(static_cast<std::uint64_t>(root.values[3].integer));
        record_.lastFlushTime = root.values[4].single;
        record_.time = root.values[5].single;
        return std::move(record_);
    }

private:
    const NrbfObject& Object(std::int64_t id) const {
        const NrbfObject* object = graph_.Find(static_cast<std::int32_t>(id));
        if (!object) {
            Reject(Format("reference to missing object {0}", id));
        }
        return *object;
    }

    // Callers read values by fixed position and kind, which is valid only after these checks.
    // MembersMatch has to run before the type loop, since that loop indexes the expected types by
    // the actual class's count.
    const NrbfObject& ClassObject(std::int64_t id, const NrbfClassInfo& expected,
                                  std::string_view what) const {
        const NrbfObject& object = Object(id);
        if (object.kind != NrbfObject::Kind::Class) {
            Reject(Format("object {0} is not a {1}", id, what));
        }
        const NrbfClassInfo& info = *object.classInfo;
        if (!MembersMatch(info, expected)) {
            Reject(Format("object {0} of class '{1}' has not the members of a {2}", id, info.name, what));
        }
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) {
            if (!TypeMatches(info.memberTypes[i], expected.memberTypes[i])) {
                Reject(Format("member '{0}' of object {1} has another type", info.memberNames[i], id));
            }
        }
        return object;
    }

    // used limits how many leading elements count; nullopt takes the whole array. A list of size 3
    // over an array of length 4 stops after three containers, so a null in the spare slot is never
    // looked at, whereas a null among the first three is rejected.
    std::optional<std::vector<std::size_t>> ContainerArray(const NrbfValue& value,
                                                           std::optional<std::int64_t> used) {
        if (value.kind == NrbfValue::Kind::Null) {
            return std::nullopt;
        }
        const NrbfObject& array = Object(value.integer);
        if (array.kind != NrbfObject::Kind::Array || !TypeMatches(array.elementType, ContainerElement())) {
            Reject(Format("object {0} is not a container array", value.integer));
        }
        const std::int64_t count = used.value_or(array.length);
        if (count > array.length) {
            Reject(Format("list of {0} containers in an array of {1}", count, array.length));
        }
        std::vector<std::size_t> indices;
        for (const NrbfValue& element : array.values) {
            if (static_cast<std::int64_t>(indices.size()) == count) {
                break;
            }
            if (element.kind != NrbfValue::Kind::Reference) {
                Reject(Format("null container in array {0}", value.integer));
            }
            indices.push_back(Container(element.integer));
        }
        return indices;
    }

    std::optional<std::vector<std::size_t>> List(const NrbfValue& value) {
        if (value.kind == NrbfValue::Kind::Null) {
            return std::nullopt;
        }
        const NrbfObject& list = ClassObject(value.integer, ListClass(), "container list");
        const std::int64_t size = list.values[1].integer;
        if (size < 0) {
            Reject(Format("list {0} of size {1}", value.integer, size));
        }
        // A list without an items array is accepted only when its size is 0, and gives an empty
        // vector. Only a null list gives nullopt, so the two cases stay distinct in the record.
        if (list.values[0].kind == NrbfValue::Kind::Null) {
            if (size != 0) {
                Reject(Format("list {0} of size {1} without items", value.integer, size));
            }
            return std::vector<std::size_t>{};
        }
        return ContainerArray(list.values[0], size);
    }

    // Returns the container's index in the record, decoding it on the first visit only. If the
    // array refers to ids 5 and 6 and the list to 6, the record holds two containers and the list
    // becomes {1}.
    std::size_t Container(std::int64_t id) {
        if (auto known = indexOf_.find(id); known != indexOf_.end()) {
            return known->second;
        }
        const NrbfObject& object = ClassObject(id, ContainerClass(), "container");
        SaveRecordContainer container;
        container.hash = static_cast<std::int32_t>(object.values[0].integer);
        if (object.values[1].kind == NrbfValue::Kind::Reference) {
            const NrbfObject& text = Object(object.values[1].integer);
            if (text.kind != NrbfObject::Kind::String) {
                Reject(Format("json of container {0} is not a string", id));
            }
            container.json = text.text;
        }
        container.restored = object.values[2].integer != 0;
        record_.containers.push_back(std::move(container));
        indexOf_.emplace(id, record_.containers.size() - 1);
        return record_.containers.size() - 1;
    }

    const NrbfGraph& graph_;
    SaveRecord record_;
    std::unordered_map<std::int64_t, std::size_t> indexOf_;
};

}  // namespace

std::vector<std::uint8_t> SaveRecordFormat::Encode(const SaveRecord& record) {
    return GraphEncoder(record).Encode();
}

// GraphDecoder keeps only a reference, so the graph must live until Decode returns. Json texts are
// copied into the record, which does not depend on the graph afterwards.
SaveRecord SaveRecordFormat::Decode(std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
    const NrbfGraph graph = NrbfReader::Read(bytes, limits);
    return GraphDecoder(graph).Decode();
}

}  // namespace Engine
