/*
 * Turns a JSON layer file into a table of layer names, 32-bit collision masks and tags, and
 * answers lookups from it. Parse binds the JSON, then records the names, then builds the masks,
 * because the lists behind the masks refer to layers by name. The table in use is one static,
 * filled from the project file on first access. A load parses into a separate table and replaces
 * the static one only when that succeeds, then has Physics reset its collision matrix.
 */
#include "engine/physics/ProjectLayers.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/physics/Physics.h"
#include "engine/reflect/Json.h"

namespace Engine {
namespace {

struct LayerEntry {
    // The default lies outside the valid range, so it cannot pass for layer 0.
    int number = -1;
    std::string name;
    // Absent: the layer meets every layer that does not exclude it.
    std::optional<std::vector<std::string>> collidesWith;
};
IRONPACT_REFLECT_FIELDS(LayerEntry, Field("number", &LayerEntry::number).Required(),
                        Field("name", &LayerEntry::name).Required(),
                        Field("collidesWith", &LayerEntry::collidesWith))

struct LayerFile {
    std::vector<LayerEntry> layers;
    std::vector<std::string> tags;
};
IRONPACT_REFLECT_FIELDS(LayerFile, Field("layers", &LayerFile::layers).Required(),
                        Field("tags", &LayerFile::tags).Required())

struct Table {
    std::array<std::string, ProjectLayers::kLayerCount> names{};
    std::array<std::uint32_t, ProjectLayers::kLayerCount> masks{};
    std::vector<std::string> tags;
};

// Linear search by exact, case-sensitive name; -1 means that no slot matches.
int NumberOf(const Table& table, const std::string& name) {
    for (int layer = 0; layer < ProjectLayers::kLayerCount; ++layer) {
        if (table.names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

// Entries may come in any order, since the slot is taken from the entry's number and not from its
// place in the file.
void ReadNames(const JsonReader& layers, const LayerFile& file, Table& table) {
    for (std::size_t index = 0; index < file.layers.size(); ++index) {
        const LayerEntry& entry = file.layers[index];
        const JsonReader element = layers.Element(index);
        // The range check comes first because the number indexes the table from here on.
        if (entry.number < 0 || entry.number >= ProjectLayers::kLayerCount) {
            element.Fail("layer number " + std::to_string(entry.number) + " is outside 0-31");
        }
        // An empty string marks an unused slot, so a named layer must have a non-empty one for the
        // duplicate check below to work.
        if (entry.name.empty()) {
            element.Fail("a layer needs a name");
        }
        if (!table.names[static_cast<std::size_t>(entry.number)].empty()) {
            element.Fail("layer " + std::to_string(entry.number) + " is named twice");
        }
        if (NumberOf(table, entry.name) >= 0) {
            element.Fail("two layers are named \"" + entry.name + "\"");
        }
        table.names[static_cast<std::size_t>(entry.number)] = entry.name;
    }
}

// A restricted layer meets only what it lists; every pair that neither side excludes meets.
void ReadMatrix(const JsonReader& layers, const LayerFile& file, Table& table) {
    // No value means the layer has no list and is unrestricted; a value of 0 comes from an empty
    // list and means the layer meets nothing.
    std::array<std::optional<std::uint32_t>, ProjectLayers::kLayerCount> listed{};
    for (std::size_t index = 0; index < file.layers.size(); ++index) {
        const LayerEntry& entry = file.layers[index];
        if (!entry.collidesWith) {
            continue;
        }
        std::uint32_t mask = 0;
        // Names are resolved against the whole table, so a list may mention a layer that appears
        // later in the file.
        for (std::size_t other = 0; other < entry.collidesWith->size(); ++other) {
            const int number = NumberOf(table, (*entry.collidesWith)[other]);
            if (number < 0) {
                const JsonReader element = layers.Element(index);
                const JsonReader list = element.Member("collidesWith", *element.Find("collidesWith"));
                list.Element(other).Fail("no layer is named \"" + (*entry.collidesWith)[other] + "\"");
            }
            // Listing layers 8 and 9 gives 256 | 512 = 768; a name listed twice sets the same bit
            // again.
            mask |= 1u << number;
        }
        listed[static_cast<std::size_t>(entry.number)] = mask;
    }
    // Only two restricted layers can contradict each other, by one listing the other without being
    // listed back. Where just one of them has a list, that list decides.
    for (std::size_t index = 0; index < file.layers.size(); ++index) {
        const auto a = static_cast<std::size_t>(file.layers[index].number);
        for (std::size_t b = 0; b < listed.size(); ++b) {
            if (listed[a] && listed[b] && ((*listed[a] >> b) & 1u) != ((*listed[b] >> a) & 1u)) {
                layers.Element(index).Fail("layers \"" + table.names[a] + "\" and \"" + table.names[b] +
                                           "\" disagree on whether they meet");
            }
        }
    }
    // Covers all 32 slots, so unnamed layers get masks too. If layer 3 lists only layer 5, and 4
    // and 5 have no list, then 3 and 5 get each other's bit while 3 and 4 do not. The test is the
    // same from both sides, which keeps the matrix symmetric.
    for (std::size_t a = 0; a < table.masks.size(); ++a) {
        std::uint32_t mask = 0;
        for (std::size_t b = 0; b < table.masks.size(); ++b) {
            const bool aMeetsB = !listed[a] || ((*listed[a] >> b) & 1u);
            const bool bMeetsA = !listed[b] || ((*listed[b] >> a) & 1u);
            if (aMeetsB && bMeetsA) {
                mask |= 1u << b;
            }
        }
        table.masks[a] = mask;
    }
}

// Binding the whole file first matters: "layers" is a required field, so the Find below may be
// dereferenced once ReadJson has returned.
Table Parse(std::string_view text, const std::string& source) {
    JsonReadContext context(source, JsonReadContext::Mode::Strict);
    const JsonValue tree = JsonReader::Parse(text, context);
    const JsonReader reader(tree, context);
    LayerFile file;
    ReadJson(reader, file);
    const JsonReader layers = reader.Member("layers", *reader.Find("layers"));
    Table table;
    ReadNames(layers, file, table);
    ReadMatrix(layers, file, table);
    table.tags = file.tags;
    return table;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw JsonError(file.string(), "/", "cannot read the layer file");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// If reading or parsing throws, the static stays uninitialised and the next call tries again.
Table& Current() {
    static Table table = [] {
        const std::filesystem::path file = ProjectLayers::ProjectFile();
        return Parse(ReadWholeFile(file), file.string());
    }();
    return table;
}

}  // namespace

const std::array<std::string, ProjectLayers::kLayerCount>& ProjectLayers::Names() {
    return Current().names;
}

std::uint32_t ProjectLayers::CollisionMask(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return 0;
    }
    return Current().masks[static_cast<std::size_t>(layer)];
}

const std::vector<std::string>& ProjectLayers::Tags() {
    return Current().tags;
}

bool ProjectLayers::IsKnownTag(std::string_view tag) {
    const auto& tags = Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void ProjectLayers::Load(const std::filesystem::path& file) {
    LoadText(ReadWholeFile(file), file.string());
}

// Parsing into a local first keeps the table in use intact when it throws. The assignment reuses
// the same Table object, so references from Names() and Tags() now show the new contents, but
// iterators into the old tags are invalid. The matrix reset comes last so that it sees the new
// masks.
void ProjectLayers::LoadText(std::string_view text, const std::string& source) {
    Table table = Parse(text, source);
    Current() = std::move(table);
    Physics::ResetCollisionMatrix();
}

std::filesystem::path ProjectLayers::ProjectFile() {
    return std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "project" / "layers.json";
}

}  // namespace Engine
