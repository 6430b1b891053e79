/*
 * Works out which models to render as sprites by reading the raw JSON of the records and
 * templates. RawRecords indexes every object by id; AddCharacters and AddWeapons then follow the
 * ids from a database entry to a template, and FirstModel finds the model in it. AddPreview is the
 * one gate into the result and drops incomplete entries. The helpers return empty values for
 * missing or mistyped members, so a bad record costs only its own preview.
 */
#include "progression/previews/ModelPreviewList.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Debug.h"

namespace Lumaris::Ironpact {

namespace {

using Json = nlohmann::json;

// The stages stand in their idle pose; the guns turn their barrel to the camera's right.
constexpr const char* kStagePose = "Idle";
constexpr float kGunYaw = 90.0f;

// Gives an empty string when the value is not an object, the key is missing or the member is not a
// string, so lookups can be chained without checks.
std::string Text(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) && object.at(key).is_string()
               ? object.at(key).get<std::string>()
               : std::string();
}

// The member when the object has it as an array, else an empty one.
Json Array(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) && object.at(key).is_array() ? object.at(key)
                                                                                   : Json::array();
}

// A number written with a fraction, such as 2.0, is not an integer to the parser and gives no
// value.
std::optional<int> Integer(const Json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object.at(key).is_number_integer()) {
        return object.at(key).get<int>();
    }
    return std::nullopt;
}

// Every record object of the folders' files by id. Files that do not parse are skipped: the record load
// right after reports them with their file and JSON path.
class RawRecords {
public:
    explicit RawRecords(const std::filesystem::path& assetRoot) {
        // The order matters for duplicate ids: Add keeps the first record it sees, so one in
        // "records" wins over one in "templates".
        for (const char* folder : {"records", "templates"}) {
            ReadFolder(assetRoot / folder);
        }
    }

    // The pointer leads into the map, which no longer changes after construction, so it stays
    // valid as long as this object lives.
    const Json* Find(const std::string& id) const {
        const auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : &it->second;
    }
    std::vector<const Json*> OfType(const std::string& type) const {
        std::vector<const Json*> found;
        for (const auto& [id, record] : byId_) {
            if (Text(record, "type") == type) {
                found.push_back(&record);
            }
        }
        return found;
    }
    // The upgrade record of this upgrade type (the one with stages).
    const Json* UpgradeOf(int upgradeType) const {
        // Records are visited in id order and the first match is returned. The check that the
        // first stage is an object lets AddWeapons read it without testing again.
        for (const auto& [id, record] : byId_) {
            const Json stages = Array(record, "upgrades");
            if (Integer(record, "upgradeType") == upgradeType && !stages.empty() &&
                stages.at(0).is_object()) {
                return &record;
            }
        }
        return nullptr;
    }

private:
    void ReadFolder(const std::filesystem::path& folder) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        // With the error code, a folder that cannot be opened gives an empty walk instead of an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        // Directory order is unspecified; sorting makes the winner among duplicate ids the same on
        // every machine.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream stream(file);
            // Parsing without exceptions returns a discarded value on bad input. That is neither
            // an array nor an object, so Add ignores it.
            const Json document = Json::parse(stream, nullptr, false);
            if (document.is_array()) {
                for (const Json& record : document) {
                    Add(record);
                }
            } else {
                Add(document);
            }
        }
    }
    void Add(const Json& record) {
        if (record.is_object() && record.contains("id") && record.at("id").is_string()) {
            // emplace leaves an existing entry untouched, which is what makes the first record of
            // an id win.
            byId_.emplace(record.at("id").get<std::string>(), record);
        }
    }

    std::map<std::string, Json> byId_;
};

// The first model an object template places: its root's, else the first one found among its children.
std::string FirstModel(const Json& node) {
    // The search goes depth first: if the root has no model, its first child has none but holds a
    // "sword", and its second child is a "shield", the result is "sword".
    if (std::string model = Text(node, "model"); !model.empty()) {
        return model;
    }
    if (node.is_object() && node.contains("children") && node.at("children").is_array()) {
        for (const Json& child : node.at("children")) {
            if (std::string model = FirstModel(child); !model.empty()) {
                return model;
            }
        }
    }
    return {};
}

// An unknown or empty id gives an empty model name, which AddPreview then reports.
std::string TemplateModel(const RawRecords& records, const std::string& templateId) {
    const Json* found = records.Find(templateId);
    return found ? FirstModel(*found) : std::string();
}

void AddPreview(std::vector<Engine::ModelPreview>& previews, Engine::ModelPreview preview) {
    // No sprite name means that no preview was asked for, so this is passed over silently; a named
    // sprite without a model is logged as an error.
    if (preview.spriteName.empty()) {
        return;
    }
    if (preview.modelName.empty()) {
        Engine::Debug::LogError(Engine::Format("The preview {0} has no model to draw", preview.spriteName));
        return;
    }
    previews.push_back(std::move(preview));
}

void AddCharacters(const RawRecords& records, std::vector<Engine::ModelPreview>& previews) {
    for (const Json* database : records.OfType("CharactersDatabase")) {
        for (const Json& character : Array(*database, "characters")) {
            const Json stages = Array(character, "stages");
            for (std::size_t stage = 0; stage < stages.size(); ++stage) {
                const Json& data = stages[stage];
                // Each stage gets its own preview, but the locked sprite goes with the first one
                // only, so a character with three stages gets at most one silhouette.
                AddPreview(previews,
                           {Text(data, "previewSprite"), TemplateModel(records, Text(data, "prefab")),
                            kStagePose, 0.0f, stage == 0 ? Text(character, "lockedSprite") : ""});
            }
        }
    }
}

void AddWeapons(const RawRecords& records, std::vector<Engine::ModelPreview>& previews) {
    for (const Json* database : records.OfType("WeaponDatabase")) {
        for (const Json& weapon : Array(*database, "weapons")) {
            const std::optional<int> upgradeType = Integer(weapon, "upgradeType");
            // The weapon has no direct link to its model: its upgrade type leads to an upgrade
            // record, whose first stage names the gun's template. A break in this chain leaves the
            // name empty.
            const Json* upgrade = upgradeType ? records.UpgradeOf(*upgradeType) : nullptr;
            const std::string gun = upgrade ? Text(upgrade->at("upgrades").at(0), "weaponPrefab") : "";
            AddPreview(previews, {Text(weapon, "icon"), TemplateModel(records, gun), "", kGunYaw, ""});
        }
    }
}

}  // namespace

std::vector<Engine::ModelPreview> ModelPreviewList::FromRecords(const std::filesystem::path& assetRoot) {
    const RawRecords records(assetRoot);
    std::vector<Engine::ModelPreview> previews;
    AddCharacters(records, previews);
    AddWeapons(records, previews);
    return previews;
}

}  // namespace Lumaris::Ironpact
