#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "gameplay/level/CustomObjectData.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelItem.h"
#include "gameplay/level/RoomEnvironmentPreset.h"
#include "gameplay/level/WorldType.h"

namespace Lumaris::LevelSystem {

// One world: its levels in play order and the scenery pieces its rooms are built from. Sprites and music
// are named by their asset names.
class WorldData {
public:
    std::string previewSprite;
    std::string uniqueWorldMusicClip;
    WorldType worldType = WorldType::World_01;
    std::vector<LevelData> levels;
    std::vector<LevelItem> items;
    std::vector<RoomEnvironmentPreset> roomEnvPresets;
    std::vector<CustomObjectData> worldCustomObjects;
    std::string name;  // the record's id, for messages

    const std::string& PreviewSprite() const { return previewSprite; }
    const std::string& UniqueWorldMusicClip() const { return uniqueWorldMusicClip; }
    WorldType GetWorldType() const { return worldType; }
    std::vector<LevelData>& Levels() { return levels; }
    std::vector<LevelItem>& Items() { return items; }
    const std::vector<RoomEnvironmentPreset>& RoomEnvPresets() const { return roomEnvPresets; }
    const std::vector<CustomObjectData>& WorldCustomObjects() const { return worldCustomObjects; }

    // Links the levels back to this world and maps the items by hash.
    void Initialise();
    void LoadWorld();
    void UnloadWorld();
    // Null when no item has the hash.
    LevelItem* GetLevelItem(int hash) const;

private:
    std::map<int, LevelItem*> itemsDisctionary;
};
IRONPACT_REFLECT(WorldData, previewSprite, uniqueWorldMusicClip, worldType, levels, items, roomEnvPresets,
                 worldCustomObjects)

}  // namespace Lumaris::LevelSystem

namespace Engine {

// Item hashes are the keys of the world's rooms into its items, so a repeated hash is refused.
template <>
struct JsonTraits<Lumaris::LevelSystem::WorldData> {
    static void Write(JsonWriter& writer, const Lumaris::LevelSystem::WorldData& world);
    static void Read(const JsonReader& reader, Lumaris::LevelSystem::WorldData& world);
};

}  // namespace Engine
