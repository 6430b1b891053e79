/*
 * Writes and reads a room as one JSON object through its reflected fields, with a check on the
 * chests after reading.
 */
#include "gameplay/level/RoomData.h"

namespace Engine {

void JsonTraits<Lumaris::LevelSystem::RoomData>::Write(JsonWriter& writer,
                                                       const Lumaris::LevelSystem::RoomData& room) {
    writer.BeginObject();
    WriteFields(writer, room);
    writer.EndObject();
}

void JsonTraits<Lumaris::LevelSystem::RoomData>::Read(const JsonReader& reader,
                                                      Lumaris::LevelSystem::RoomData& room) {
    ReadFields(reader, room);
    // With two or more chests the failure is raised at element 1, the first one too many.
    if (room.chestEntities.size() > 1) {
        reader.Member("chestEntities", *reader.Find("chestEntities"))
            .Element(1)
            .Fail("a room holds at most one chest entity");
    }
}

}  // namespace Engine
