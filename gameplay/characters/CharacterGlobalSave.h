/*
 * Holds the chosen type rather than a pointer to a character, so CharactersController looks it up
 * in the database again at each Initialise. A save without an earlier choice starts at
 * Character_01.
 */
#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/characters/CharacterType.h"

namespace Lumaris::Ironpact {

// The selected character: {"SelectedCharacterType":0}.
class CharacterGlobalSave : public ISaveObject {
public:
    CharacterType selectedCharacterType = CharacterType::Character_01;

    CharacterType SelectedCharacterType() const { return selectedCharacterType; }
    void Flush() override {}
};
IRONPACT_REFLECT_FIELDS(CharacterGlobalSave,
                        Engine::Field("SelectedCharacterType", &CharacterGlobalSave::selectedCharacterType))

}  // namespace Lumaris::Ironpact
