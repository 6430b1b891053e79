#pragma once

#include <vector>

#include "engine/reflect/Json.h"
#include "gameplay/characters/Character.h"

namespace Lumaris::Ironpact {

// The characters in ascending order of the level that unlocks them (Initialise sorts them).
class CharactersDatabase {
public:
    std::vector<Character> characters;

    std::vector<Character>& Characters() { return characters; }

    // Sorts by required level, keeping the authored order among equal levels, then lets every character
    // fetch its save.
    void Initialise();
    // The first character of the type, or null.
    Character* GetCharacter(CharacterType type);
    // The character before the first locked one (the first character when that is locked); null when
    // none is locked.
    Character* GetLastUnlockedCharacter();
    // The first locked character, or null.
    Character* GetNextCharacterToUnlock();

private:
    int FirstLockedIndex() const;
};
IRONPACT_REFLECT(CharactersDatabase, characters)

}  // namespace Lumaris::Ironpact

namespace Engine {

// A database must hold the default character and no type twice (each type has one save).
template <>
struct JsonTraits<Lumaris::Ironpact::CharactersDatabase> {
    static void Write(JsonWriter& writer, const Lumaris::Ironpact::CharactersDatabase& database);
    static void Read(const JsonReader& reader, Lumaris::Ironpact::CharactersDatabase& database);
};

}  // namespace Engine
