#include "progression/screens/ScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {
namespace {

template <typename T>
void RegisterOnce(const char* name) {
    if (!Engine::ComponentRegistry::Find(name)) {
        Engine::ComponentRegistry::Register<T>(name);
    }
}

}  // namespace

void RegisterScreenTypes() {
    RegisterOnce<UIMainMenu>("UIMainMenu");
    RegisterOnce<UIGame>("UIGame");
    RegisterOnce<UIComplete>("UIComplete");
    RegisterOnce<UIGameOver>("UIGameOver");
    RegisterOnce<UICharacterSuggestion>("UICharacterSuggestion");
}

}  // namespace Lumaris::Ironpact
