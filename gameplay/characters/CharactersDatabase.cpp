/*
 * Orders the characters by required level and answers unlock questions from that order and the
 * current experience level. Initialise must run before the unlock lookups, because they treat
 * everything before the first locked character as unlocked. Reading a record also checks its set
 * of types, so the controller's default and its lookups by type have exactly one match.
 */
#include "gameplay/characters/CharactersDatabase.h"

#include <algorithm>
#include <set>

#include "gameplay/characters/CharactersController.h"
#include "progression/upgrades/RecordCheck.h"

namespace Lumaris::Ironpact {

void CharactersDatabase::Initialise() {
    std::stable_sort(characters.begin(), characters.end(), [](const Character& a, const Character& b) {
        return a.RequiredLevel() < b.RequiredLevel();
    });
    for (Character& character : characters) {
        character.Initialise();
    }
}

Character* CharactersDatabase::GetCharacter(CharacterType type) {
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [type](const Character& character) { return character.Type() == type; });
    return found == characters.end() ? nullptr : &*found;
}

// Relies on the ascending order. With required levels 1, 3 and 7 at experience level 3, it returns
// index 2, so the last unlocked character is at 1 and the next to unlock at 2. An empty list gives
// -1.
int CharactersDatabase::FirstLockedIndex() const {
    const int level = CharactersController::CurrentExperienceLevel();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].RequiredLevel() > level) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Character* CharactersDatabase::GetLastUnlockedCharacter() {
    const int locked = FirstLockedIndex();
    // The clamp covers a first character that is itself locked: index 0 would otherwise become -1.
    return locked < 0 ? nullptr : &characters[static_cast<std::size_t>(std::max(locked - 1, 0))];
}

Character* CharactersDatabase::GetNextCharacterToUnlock() {
    const int locked = FirstLockedIndex();
    return locked < 0 ? nullptr : &characters[static_cast<std::size_t>(locked)];
}

}  // namespace Lumaris::Ironpact

namespace Engine {

using Lumaris::RecordCheck;
using Lumaris::Ironpact::CharactersDatabase;
using Lumaris::Ironpact::CharacterType;

void JsonTraits<CharactersDatabase>::Write(JsonWriter& writer, const CharactersDatabase& database) {
    writer.BeginObject();
    WriteFields(writer, database);
    writer.EndObject();
}

void JsonTraits<CharactersDatabase>::Read(const JsonReader& reader, CharactersDatabase& database) {
    ReadFields(reader, database, {"id", "type"});
    std::set<CharacterType> types;
    for (std::size_t i = 0; i < database.characters.size(); ++i) {
        // The insertion fails for a type already seen, so the error points at the later of the two
        // entries.
        if (!types.insert(database.characters[i].Type()).second) {
            RecordCheck::FailAtElement(reader, "characters", i,
                                       "another character of the database has this type");
        }
    }
    if (!types.contains(CharacterType::Character_01)) {
        RecordCheck::FailAt(reader, "characters", "the default character Character_01 is missing");
    }
}

}  // namespace Engine
