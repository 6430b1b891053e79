/*
 * Registers both types once. The record's name stands for the pair, so a repeated call returns
 * before either registration runs again.
 */
#include "gameplay/characters/CharactersTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/characters/CharactersDatabase.h"

namespace Lumaris::Ironpact {

void RegisterCharactersTypes() {
    if (Engine::RecordTypes::Find("CharactersDatabase")) {
        return;
    }
    Engine::RecordTypes::Register<CharactersDatabase>("CharactersDatabase");
    Engine::ComponentRegistry::Register<CharactersController>("CharactersController");
}

}  // namespace Lumaris::Ironpact
