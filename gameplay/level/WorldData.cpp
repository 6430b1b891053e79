/*
 * Prepares a world for play and reads and writes its record. Initialise stores pointers to the
 * world in its levels and pointers to its items in the map, so it must run before GetLevelItem and
 * again whenever the world is moved or its item list changes.
 */
#include "gameplay/level/WorldData.h"

#include <set>

namespace Lumaris::LevelSystem {

void WorldData::Initialise() {
    for (LevelData& level : levels) {
        level.world = this;
    }
    // Entries of an earlier call could point at items that no longer exist.
    itemsDisctionary.clear();
    for (LevelItem& item : items) {
        // try_emplace keeps the first item when a hash repeats.
        itemsDisctionary.try_emplace(item.hash, &item);
    }
}

void WorldData::LoadWorld() {
    for (LevelItem& item : items) {
        item.OnWorldLoaded();
    }
}

void WorldData::UnloadWorld() {
    for (LevelItem& item : items) {
        item.OnWorldUnloaded();
    }
}

LevelItem* WorldData::GetLevelItem(int hash) const {
    const auto found = itemsDisctionary.find(hash);
    return found == itemsDisctionary.end() ? nullptr : found->second;
}

}  // namespace Lumaris::LevelSystem

namespace Engine {

void JsonTraits<Lumaris::LevelSystem::WorldData>::Write(JsonWriter& writer,
                                                        const Lumaris::LevelSystem::WorldData& world) {
    writer.BeginObject();
    WriteFields(writer, world);
    writer.EndObject();
}

void JsonTraits<Lumaris::LevelSystem::WorldData>::Read(const JsonReader& reader,
                                                       Lumaris::LevelSystem::WorldData& world) {
    ReadFields(reader, world, {"id", "type"});
    // The name is not a reflected field, so it is taken from the record's id here.
    if (const JsonValue* id = reader.Find("id"); id && id->is_string()) {
        world.name = id->get<std::string>();
    }
    std::set<int> hashes;
    for (std::size_t i = 0; i < world.items.size(); ++i) {
        // Insertion fails on a repeat: hashes 7, 9, 7 are refused at element 2.
        if (!hashes.insert(world.items[i].hash).second) {
            const JsonReader items = reader.Member("items", *reader.Find("items"));
            const JsonReader item = items.Element(i);
            item.Member("hash", *item.Find("hash")).Fail("an item of this world already has this hash");
        }
    }
}

}  // namespace Engine
