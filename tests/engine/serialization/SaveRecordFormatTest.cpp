/*
 * Checks the reading and writing of one binary object graph: an outer record that reaches its
 * containers through an array and a list. Streams spelled out with StreamBytes hold layouts of
 * other writers, while streams from Encode feed the round-trip, truncation and damage tests. The
 * stream helpers build on one another and share fixed ids: 1 is the outer record, 2 the library
 * and 3 the container array, so whatever a test appends has to fit those ids. A rejection means an
 * NrbfError; another exception type fails the test.
 */
#include "engine/serialization/SaveRecordFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/serialization/NrbfError.h"
#include "tests/engine/serialization/StreamBytes.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::NrbfError;
using Engine::SaveRecord;
using Engine::SaveRecordContainer;
using Engine::SaveRecordFormat;

constexpr std::string_view kOtherLibrary =
    "Lumaris.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kListName =
    "System.Collections.Generic.List`1[[Lumaris.SavedDataContainer, Lumaris.Game, Version=0.0.0.0, "
    "Culture=neutral, PublicKeyToken=null]]";
// The kind takes the top two bits of the raw date and 2 means local, so this is
// 0x8000000000000000, ready to be ORed onto the ticks.
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;
constexpr std::int64_t kExitTicks = 638347914151234567;  // 2023-11-05 14:30:15.1234567

SaveRecord SampleRecord() {
    SaveRecord record;
    // The containers cover absent, empty and multi-byte JSON, since a missing string and an empty
    // one must stay distinct. The name literal is split after \x9F because a hex escape swallows
    // every hex digit that follows, and the next letter, e, is one.
    record.containers = {{1594891052, R"({"world":1,"level":3})", false},
                         {371857150, std::nullopt, true},
                         {-7, "", false},
                         {99,
                          "{\"name\":\"Gr\xC3\xB6\xC3\x9F"
                          "e \xF0\x9F\x98\x80\"}",
                          false}};
    record.saveObjects = std::vector<std::size_t>{0, 1, 2};
    record.saveObjectsList = std::vector<std::size_t>{0, 1, 2, 3};  // the last container is only listed
    record.gameTime = 1234.5f;
    record.lastExitTime = DateTime(kExitTicks, DateTimeKind::Local);
    record.lastFlushTime = 10.25f;
    record.time = 12.0f;
    return record;
}

// The reason is printed on failure, which is what tells apart the many cases that run through this
// one line.
void ExpectRejected(const std::vector<std::uint8_t>& bytes, const std::string& why) {
    EXPECT_THROW(SaveRecordFormat::Decode(bytes), NrbfError) << why;
}

// The names a writer gives its classes, its library and the members behind properties.
struct Spelling {
    // The defaults give the reference layout, so a test that changes one field gets a stream that
    // departs from it in that respect alone.
    std::string record = "Lumaris.GlobalSave";
    std::string container = "Lumaris.SavedDataContainer";
    std::string library = std::string(kOtherLibrary);
    std::string gameTime = "gameTime";
    std::string time = "Time";
    std::string restored = "Restored";

    // Derived from the container and library names, so renaming either keeps the list's type name
    // consistent with the class it holds.
    std::string ListName() const {
        return "System.Collections.Generic.List`1[[" + container + ", " + library + "]]";
    }
};

// The record header, member list and types of the outer record as a reference implementation writes them.
void RecordClassHeader(StreamBytes& stream, const Spelling& spelling = {}) {
    // Record type 5 is a class with its members and their types; then come object id 1, the class
    // name and the count of the six names written below.
    stream.Byte(5).Int32(1).Text(spelling.record).Int32(6);
    for (const std::string& name :
         {std::string("saveObjects"), std::string("saveObjectsList"), spelling.gameTime,
          std::string("lastExitTime"), std::string("lastFlushTime"), spelling.time}) {
        stream.Text(name);
    }
    // Types come in two passes: first one byte per member (4 class, 3 system class, 0 primitive),
    // then extra details in the same order. The class array adds its name and library id, the list
    // only its name, and each primitive a code: 11 for a float, 13 for a date.
    stream.Byte(4).Byte(3).Byte(0).Byte(0).Byte(0).Byte(0);
    stream.Text(spelling.container + "[]")
        .Int32(2)
        .Text(spelling.ListName())
        .Byte(11)
        .Byte(13)
        .Byte(11)
        .Byte(11);
    // The library id closes the class header; the member values must follow directly, in the order
    // of the names.
    stream.Int32(2);
}

// The id doubles as the metadata id: later containers can name it instead of repeating the member
// list.
void ContainerClassHeader(StreamBytes& stream, std::int32_t id, const Spelling& spelling = {}) {
    stream.Byte(5)
        .Int32(id)
        .Text(spelling.container)
        .Int32(3)
        .Text("hash")
        .Text("json")
        .Text(spelling.restored);
    // Integer, string, boolean. The string needs no further detail, so only two primitive codes (8
    // and 1) follow the three type bytes, and then the library id.
    stream.Byte(0).Byte(1).Byte(0).Byte(8).Byte(1).Int32(2);
}

// Four containers; the last two share one string instance; the list's item array has spare capacity.
std::vector<std::uint8_t> ReferenceLayoutStream(const Spelling& spelling = {}) {
    StreamBytes stream;
    // Stream header: root object id 1, header id -1, version 1.0.
    stream.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
    stream.Byte(12).Int32(2).Text(spelling.library);
    RecordClassHeader(stream, spelling);
    // Both members are references to objects that appear later in the stream, so a reader can
    // resolve ids 3 and 4 only after reading on.
    stream.Byte(9).Int32(3).Byte(9).Int32(4);
    stream.Single(1234.5f)
        .UInt64(static_cast<std::uint64_t>(kExitTicks) | kLocalKind)
        .Single(10.25f)
        .Single(10.25f);
    // A one-dimensional array with id 3 and four elements. Its element type is named without the
    // brackets that the member type carries.
    stream.Byte(7).Int32(3).Byte(0).Int32(1).Int32(4).Byte(4).Text(spelling.container).Int32(2);
    stream.Byte(9).Int32(5).Byte(9).Int32(6).Byte(9).Int32(7).Byte(9).Int32(8);
    // The list is a system class (record type 4), so unlike the other class headers it ends
    // without a library id.
    stream.Byte(4).Int32(4).Text(spelling.ListName()).Int32(3).Text("_items").Text("_size").Text("_version");
    stream.Byte(4).Byte(0).Byte(0).Text(spelling.container + "[]").Int32(2).Byte(8).Byte(8);
    // The items are in array 9, and the size of 4 says how many of its eight slots count; the 7 is
    // the version member.
    stream.Byte(9).Int32(9).Int32(4).Int32(7);
    ContainerClassHeader(stream, 5, spelling);
    stream.Int32(1594891052).Byte(6).Int32(10).Text(R"({"world":1})").Byte(1);
    // Record type 1 gives a new id, 6, and borrows the member layout of object 5, so just the
    // values follow: the hash, a null string (10) and the flag.
    stream.Byte(1).Int32(6).Int32(5).Int32(371857150).Byte(10).Byte(0);
    stream.Byte(1).Int32(7).Int32(5).Int32(1099313834).Byte(6).Int32(11).Text("{}").Byte(0);
    // The string is a reference to object 11, which the container before it defined, so both must
    // decode to the same text.
    stream.Byte(1).Int32(8).Int32(5).Int32(42).Byte(9).Int32(11).Byte(0);
    stream.Byte(7).Int32(9).Byte(0).Int32(1).Int32(8).Byte(4).Text(spelling.container).Int32(2);
    // Four references plus one record standing for four nulls (type 13) fill the eight slots
    // declared above.
    stream.Byte(9).Int32(5).Byte(9).Int32(6).Byte(9).Int32(7).Byte(9).Int32(8).Byte(13).Byte(4);
    stream.Byte(11);
    return stream.bytes();
}

TEST(SaveRecordFormat, ReadsTheReferenceLayout) {
    const SaveRecord record = SaveRecordFormat::Decode(ReferenceLayoutStream());
    ASSERT_EQ(record.containers.size(), 4u);
    EXPECT_EQ(record.containers[0], (SaveRecordContainer{1594891052, R"({"world":1})", true}));
    EXPECT_EQ(record.containers[1], (SaveRecordContainer{371857150, std::nullopt, false}));
    EXPECT_EQ(record.containers[2].json, "{}");
    EXPECT_EQ(record.containers[3].json, "{}");
    // Both members hold the same indices because they refer to the same four objects; a reader
    // that copied a container per reference would yield more than four. The spare slots of the
    // list add no entries.
    EXPECT_EQ(record.saveObjects, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(record.saveObjectsList, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(record.gameTime, 1234.5f);
    EXPECT_EQ(record.lastExitTime, DateTime(kExitTicks, DateTimeKind::Local));
    EXPECT_EQ(record.lastFlushTime, 10.25f);
}

// Another writer of the same record names its classes and library after itself and may keep the two
// property members under its compiler's backing-field names.
TEST(SaveRecordFormat, ReadsTheLayoutWhateverTheWriterNamesItsClasses) {
    // The spellings below change names but no values, so the decoded records must be equal to this
    // one.
    const SaveRecord expected = SaveRecordFormat::Decode(ReferenceLayoutStream());
    Spelling peer;
    peer.record = "Studio.Progress.WorldState";
    peer.container = "Studio.Progress.Slot";
    peer.library = "SavePeer, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
    Spelling backingFields = peer;
    backingFields.time = "<Time>k__BackingField";
    backingFields.restored = "<Restored>k__BackingField";
    // Only one of the two property members uses the backing-field form here, so each has to be
    // recognised independently of the other.
    Spelling mixed;
    mixed.restored = "<Restored>k__BackingField";
    for (const Spelling& spelling : {peer, backingFields, mixed}) {
        EXPECT_EQ(SaveRecordFormat::Decode(ReferenceLayoutStream(spelling)), expected)
            << spelling.record << " " << spelling.time << " " << spelling.restored;
    }
}

// Only the two property members have a second spelling, and only the compiler's exact one.
TEST(SaveRecordFormat, RejectsOtherMemberSpellings) {
    const std::vector<std::pair<std::string, Spelling>> cases = [] {
        std::vector<std::pair<std::string, Spelling>> result;
        // Starts from a fresh default Spelling each time, so no case inherits the change of an
        // earlier one.
        auto add = [&](const std::string& why, auto change) {
            Spelling spelling;
            change(spelling);
            result.emplace_back(why, spelling);
        };
        add("time in lower case", [](Spelling& s) { s.time = "time"; });
        add("backing field of another name", [](Spelling& s) { s.time = "<Times>k__BackingField"; });
        add("backing field cut short", [](Spelling& s) { s.time = "<Time>k__Backing"; });
        add("backing field with a tail", [](Spelling& s) { s.restored = "<Restored>k__BackingFieldX"; });
        add("brackets only", [](Spelling& s) { s.restored = "<Restored>"; });
        add("a field member as a backing field",
            [](Spelling& s) { s.gameTime = "<gameTime>k__BackingField"; });
        // Both members are floats, so the types still match and only the order of the names gives
        // the swap away.
        add("members swapped", [](Spelling& s) { s.time = "gameTime", s.gameTime = "Time"; });
        // An empty class name turns the array type into a bare "[]".
        add("array of no class", [](Spelling& s) { s.container = ""; });
        return result;
    }();
    for (const auto& [why, spelling] : cases) {
        ExpectRejected(ReferenceLayoutStream(spelling), why);
    }
}

// Objects written inside the members that refer to them, and a library declared just before its first
// use, are the same graph.
TEST(SaveRecordFormat, ReadsObjectsWrittenInline) {
    StreamBytes stream;
    stream.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
    stream.Byte(12).Int32(2).Text(kOtherLibrary);
    RecordClassHeader(stream);
    // The array itself stands where a reference to it would, so the remaining members of the outer
    // record come only after its contents.
    stream.Byte(7).Int32(3).Byte(0).Int32(1).Int32(1).Byte(4).Text("Lumaris.SavedDataContainer").Int32(2);
    ContainerClassHeader(stream, 4);
    // The first 5 is the hash and the second the id of the string; the two do not interfere.
    stream.Int32(5).Byte(6).Int32(5).Text("{}").Byte(0);
    stream.Byte(10);  // no list
    // The date has zero ticks and carries just the kind bits.
    stream.Single(0).UInt64(kLocalKind).Single(0).Single(0).Byte(11);
    const SaveRecord record = SaveRecordFormat::Decode(stream.bytes());
    ASSERT_EQ(record.containers.size(), 1u);
    EXPECT_EQ(record.containers[0].hash, 5);
    EXPECT_EQ(record.saveObjects, (std::vector<std::size_t>{0}));
    EXPECT_FALSE(record.saveObjectsList.has_value());
}

TEST(SaveRecordFormat, RoundTripKeepsEveryMemberAndSharedContainers) {
    const SaveRecord record = SampleRecord();
    const std::vector<std::uint8_t> bytes = SaveRecordFormat::Encode(record);
    EXPECT_EQ(SaveRecordFormat::Decode(bytes), record);
    // A default-constructed record must survive as well, since it has no containers to write.
    SaveRecord empty;
    EXPECT_EQ(SaveRecordFormat::Decode(SaveRecordFormat::Encode(empty)), empty);
}

// Property: any record survives encoding, and encoding what was read gives the same bytes.
TEST(SaveRecordFormat, RandomRecordsRoundTrip) {
    // The fixed seed makes the generator produce the same number sequence on every run.
    std::mt19937 random(7);
    auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    for (int round = 0; round < 300; ++round) {
        SaveRecord record;
        const int count = below(12);
        for (int i = 0; i < count; ++i) {
            SaveRecordContainer container;
            container.hash = static_cast<std::int32_t>(random());
            // About one container in four keeps no JSON at all, which differs from a string of
            // length 0 that the next step may also produce.
            if (below(4) != 0) {
                // Lengths run from 0 to 299, so both one-byte and two-byte length prefixes occur:
                // 127 is the last to fit in seven bits, and 299 is written as 0xAB 0x02.
                container.json =
                    std::string(static_cast<std::size_t>(below(300)), static_cast<char>('a' + below(26)));
            }
            container.restored = below(2) == 1;
            record.containers.push_back(container);
        }
        // Returns every container index once, in random order. For a count of 0 it is an empty
        // vector, which is not the same as an unset member.
        auto indices = [&] {
            std::vector<std::size_t> chosen;
            for (int i = 0; i < count; ++i) {
                chosen.push_back(static_cast<std::size_t>(i));
            }
            std::shuffle(chosen.begin(), chosen.end(), random);
            return chosen;
        };
        // Every container sits in the array, the list or both.
        record.saveObjects = indices();
        record.saveObjectsList = record.saveObjects;
        record.gameTime = static_cast<float>(random()) / 3.0f;
        // The 32-bit random value times 1'000'003 stays below about 4.3e15 ticks, well inside the
        // valid range, so the date can always be represented.
        record.lastExitTime = DateTime(static_cast<std::int64_t>(random()) * 1'000'003, DateTimeKind::Local);
        record.time = -1.0f;
        const std::vector<std::uint8_t> bytes = SaveRecordFormat::Encode(record);
        const SaveRecord decoded = SaveRecordFormat::Decode(bytes);
        ASSERT_EQ(decoded.containers.size(), record.containers.size());
        // The shuffled order means decoding may number the containers differently from the input,
        // so the containers behind each slot are compared rather than the index values.
        for (std::size_t i = 0; i < record.saveObjects->size(); ++i) {
            ASSERT_EQ(decoded.containers[(*decoded.saveObjects)[i]],
                      record.containers[(*record.saveObjects)[i]]);
        }
        // Equal indices show that the array and the list still share their containers instead of
        // each holding copies.
        ASSERT_EQ(decoded.saveObjects, decoded.saveObjectsList);
        ASSERT_EQ(SaveRecordFormat::Encode(decoded), bytes);
    }
}

TEST(SaveRecordFormat, RejectsEveryTruncation) {
    const std::vector<std::uint8_t> bytes = SaveRecordFormat::Encode(SampleRecord());
    // Runs from the empty prefix to the stream that lacks only its last byte; the complete stream
    // is left out because it is valid.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ExpectRejected({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)},
                       "cut at " + std::to_string(size));
    }
}

// A stream that is right up to the record under test, then continues as given.
std::vector<std::uint8_t> HeaderThen(const StreamBytes& rest) {
    StreamBytes stream;
    stream.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0).Byte(12).Int32(2).Text(kOtherLibrary);
    std::vector<std::uint8_t> bytes = stream.bytes();
    // bytes() returns a reference, so both iterators belong to the same vector; returning by value
    // would make this range invalid.
    bytes.insert(bytes.end(), rest.bytes().begin(), rest.bytes().end());
    return bytes;
}

// Writes a complete outer record, with no list, and opens array 3 without any elements. The caller
// must append elements to match the length and then the end record; the cases below break that on
// purpose.
StreamBytes RootWithArray(std::int32_t length) {
    StreamBytes stream;
    RecordClassHeader(stream);
    stream.Byte(9).Int32(3).Byte(10).Single(0).UInt64(0).Single(0).Single(0);
    stream.Byte(7)
        .Int32(3)
        .Byte(0)
        .Int32(1)
        .Int32(length)
        .Byte(4)
        .Text("Lumaris.SavedDataContainer")
        .Int32(2);
    return stream;
}

TEST(SaveRecordFormat, RejectsMalformedStreams) {
    struct Case {
        std::string why;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    // One valid stream is enough as a base for damage at the end; the other cases are spelled out
    // from the header on.
    const std::vector<std::uint8_t> valid = SaveRecordFormat::Encode(SampleRecord());

    cases.push_back({"empty file", {}});
    cases.push_back({"foreign text", {'{', '"', 'a', '"', ':', '1', '}'}});
    cases.push_back({"image header", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D}});
    {
        std::vector<std::uint8_t> trailing = valid;
        trailing.push_back(0);
        cases.push_back({"bytes after the end record", trailing});
    }
    {
        StreamBytes stream;
        stream.Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).Byte(11);
        cases.push_back({"unknown version", stream.bytes()});
    }
    cases.push_back({"remote call record", HeaderThen(StreamBytes().Byte(21).Int32(0))});
    // The prefix decodes to four groups of seven ones plus 7 << 28, which is 2147483647, while
    // just two bytes follow. The claimed length must be refused instead of being believed.
    cases.push_back(
        {"string claiming 2 GiB",
         HeaderThen(
             StreamBytes().Byte(6).Int32(1).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x07).Text(
                 "x"))});
    // All groups are zero, so the value would be 0; the fault is the sixth byte, as a 32-bit
    // length needs five at most.
    cases.push_back(
        {"length over 31 bits",
         HeaderThen(
             StreamBytes().Byte(6).Int32(1).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0))});
    cases.push_back(
        {"huge member count",
         HeaderThen(StreamBytes().Byte(5).Int32(1).Text("Lumaris.GlobalSave").Int32(0x7FFFFFFF))});
    cases.push_back({"negative member count",
                     HeaderThen(StreamBytes().Byte(5).Int32(1).Text("Lumaris.GlobalSave").Int32(-1))});
    // The length of 1048576 is the largest not over the limit, but a single null is all that
    // follows.
    cases.push_back(
        {"huge array claimed by few bytes", HeaderThen(RootWithArray(1 << 20).Byte(10).Byte(11))});
    // One element more than in the case above. Record type 14 is a null run with a 32-bit count,
    // so five bytes claim all 1048577 slots.
    cases.push_back(
        {"array over the limit", HeaderThen(RootWithArray((1 << 20) + 1).Byte(14).Int32((1 << 20) + 1))});
    cases.push_back({"negative array length", HeaderThen(RootWithArray(-1))});
    // The run covers three nulls where the array has room for two.
    cases.push_back({"null run past the array", HeaderThen(RootWithArray(2).Byte(13).Byte(3).Byte(11))});
    // The JSON and the whole list may be null, but a slot of the container array may not.
    cases.push_back({"null container", HeaderThen(RootWithArray(1).Byte(10).Byte(11))});
    cases.push_back(
        {"reference to a missing object", HeaderThen(RootWithArray(1).Byte(9).Int32(40).Byte(11))});
    // Id 1 does exist, so finding the object is not enough: its class has to be checked too.
    cases.push_back(
        {"container array holding the record", HeaderThen(RootWithArray(1).Byte(9).Int32(1).Byte(11))});
    {
        StreamBytes rest = RootWithArray(1);
        rest.Byte(9).Int32(4);
        ContainerClassHeader(rest, 3);  // id of the array again
        cases.push_back({"duplicate object id", HeaderThen(rest.Int32(1).Byte(10).Byte(0).Byte(11))});
    }
    // Container 4 borrows its member layout from object 77, which no record defines.
    cases.push_back({"class id without metadata",
                     HeaderThen(RootWithArray(1).Byte(9).Int32(4).Byte(1).Int32(4).Int32(77).Byte(11))});
    {
        StreamBytes rest = RootWithArray(1);
        rest.Byte(9).Int32(4);
        ContainerClassHeader(rest, 4);
        cases.push_back({"boolean byte 2", HeaderThen(rest.Int32(1).Byte(10).Byte(2).Byte(11))});
    }
    {
        StreamBytes rest = RootWithArray(1);
        rest.Byte(9).Int32(4);
        ContainerClassHeader(rest, 4);
        // The reference leads to object 3, the container array, where a string is required.
        cases.push_back(
            {"json that is not a string", HeaderThen(rest.Int32(1).Byte(9).Int32(3).Byte(0).Byte(11))});
    }
    {
        StreamBytes rest = RootWithArray(1);
        rest.Byte(9).Int32(4);
        ContainerClassHeader(rest, 4);
        // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte, which would lie
        // between 0x80 and 0xBF.
        cases.push_back(
            {"invalid UTF-8",
             HeaderThen(rest.Int32(1).Byte(6).Int32(5).Byte(2).Byte(0xC3).Byte(0x28).Byte(0).Byte(11))});
    }
    {
        StreamBytes rest;
        RecordClassHeader(rest);
        // With all bits set, the low 62 bits give 4611686018427387903 ticks, beyond the last tick
        // of the year 9999.
        rest.Byte(10).Byte(10).Single(0).UInt64(0xFFFFFFFFFFFFFFFF).Single(0).Single(0).Byte(11);
        cases.push_back({"date and time out of range", HeaderThen(rest)});
    }
    {
        StreamBytes rest;
        rest.Byte(5).Int32(1).Text("Other.Record").Int32(0).Int32(2).Byte(11);
        cases.push_back({"another class", HeaderThen(rest)});
    }
    {
        StreamBytes rest;
        // The class names library 9, while the header declares only library 2.
        rest.Byte(5).Int32(1).Text("Lumaris.GlobalSave").Int32(1).Text("gameTime").Byte(0).Byte(11).Int32(9);
        cases.push_back({"library never declared", HeaderThen(rest)});
    }
    {
        // Arrays holding arrays, one inside the other, deeper than any save needs.
        StreamBytes rest;
        RecordClassHeader(rest);
        // Each array has length 1 and a fresh id from 3 to 14, so the next one becomes its sole
        // element and no duplicate id can cause the rejection instead.
        for (int depth = 0; depth < 12; ++depth) {
            rest.Byte(7)
                .Int32(3 + depth)
                .Byte(0)
                .Int32(1)
                .Int32(1)
                .Byte(4)
                .Text("Lumaris.SavedDataContainer")
                .Int32(2);
        }
        cases.push_back({"nesting too deep", HeaderThen(rest)});
    }
    for (const Case& rejected : cases) {
        ExpectRejected(rejected.bytes, rejected.why);
    }
}

TEST(SaveRecordFormat, ErrorsNameTheOffset) {
    try {
        SaveRecordFormat::Decode(HeaderThen(StreamBytes().Byte(21)));
        FAIL() << "accepted a remote call record";
    } catch (const NrbfError& error) {
        // The reported position is the one after the type byte has been read. The header takes 90
        // bytes here, so the message names offset 91.
        const std::size_t afterTypeByte = HeaderThen(StreamBytes()).size() + 1;
        EXPECT_EQ(std::string(error.what()),
                  "offset " + std::to_string(afterTypeByte) + ": unexpected record type 21");
    }
}

// Cheap deterministic fuzzing on every test run: damaged copies of a real file are rejected cleanly or
// read as a record that encodes back to itself.
TEST(SaveRecordFormat, DamagedCopiesNeverMisbehave) {
    const std::vector<std::uint8_t> valid = SaveRecordFormat::Encode(SampleRecord());
    std::mt19937 random(11);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> bytes = valid;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing may shrink the copy, and the emptiness check keeps the modulo below from
        // dividing by zero.
        for (int edit = 0; edit < edits && !bytes.empty(); ++edit) {
            const std::size_t at = random() % bytes.size();
            // Overwriting keeps the length, while erasing and inserting shift what follows, so
            // lengths, ids and type bytes end up in the wrong places.
            switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<std::uint8_t>(random());
                    break;
                case 1:
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<std::uint8_t>(random()));
            }
        }
        try {
            // Compared as bytes: a damaged float may be a NaN, which never equals itself.
            const std::vector<std::uint8_t> reencoded =
                SaveRecordFormat::Encode(SaveRecordFormat::Decode(bytes));
            ++accepted;
            ASSERT_EQ(SaveRecordFormat::Encode(SaveRecordFormat::Decode(reencoded)), reencoded);
        } catch (const NrbfError&) {
        }
    }
    EXPECT_GT(accepted, 0);  // some edits only touch values, so the reader was really exercised
}

}  // namespace
