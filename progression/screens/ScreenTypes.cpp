#include "progression/screens/ScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {
void RegisterScreenTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<UIMainMenu>("UIMainMenu");
    Engine::ComponentRegistry::RegisterIfAbsent<UIGame>("UIGame");
    Engine::ComponentRegistry::RegisterIfAbsent<UIComplete>("UIComplete");
    Engine::ComponentRegistry::RegisterIfAbsent<UIGameOver>("UIGameOver");
    Engine::ComponentRegistry::RegisterIfAbsent<UICharacterSuggestion>("UICharacterSuggestion");
}

}  // namespace Lumaris::Ironpact
