/*
 * Ties the menu pages, their panels and the dotted background to the string names by which the
 * component registry knows them. It holds no state of its own; everything goes into the registry,
 * which has to be filled before a component is asked for by one of these names.
 */
#include "progression/screens/ScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "progression/screens/BackgroundUI.h"
#include "progression/screens/LevelProgressionPanel.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/screens/UIRoomIndicator.h"
#include "progression/upgradepages/CharacterPanelUI.h"
#include "progression/upgradepages/CharacterTab.h"
#include "progression/upgradepages/UICharactersPanel.h"

namespace Lumaris::Ironpact {
void RegisterScreenTypes() {
    // The key is a plain string that the compiler does not check against the type beside it. A
    // renamed class still builds with its old key, and a new component needs its own line here.
    Engine::ComponentRegistry::RegisterIfAbsent<UIMainMenu>("UIMainMenu");
    Engine::ComponentRegistry::RegisterIfAbsent<UIGame>("UIGame");
    Engine::ComponentRegistry::RegisterIfAbsent<UIComplete>("UIComplete");
    Engine::ComponentRegistry::RegisterIfAbsent<UIGameOver>("UIGameOver");
    Engine::ComponentRegistry::RegisterIfAbsent<UICharacterSuggestion>("UICharacterSuggestion");
    Engine::ComponentRegistry::RegisterIfAbsent<UIRoomIndicator>("UIRoomIndicator");
    Engine::ComponentRegistry::RegisterIfAbsent<LevelProgressionPanel>("LevelProgressionPanel");
    Engine::ComponentRegistry::RegisterIfAbsent<BackgroundUI>("BackgroundUI");
    Engine::ComponentRegistry::RegisterIfAbsent<UICharactersPanel>("UICharactersPanel");
    Engine::ComponentRegistry::RegisterIfAbsent<CharacterPanelUI>("CharacterPanelUI");
    Engine::ComponentRegistry::RegisterIfAbsent<CharacterTab>("CharacterTab");
}

}  // namespace Lumaris::Ironpact
