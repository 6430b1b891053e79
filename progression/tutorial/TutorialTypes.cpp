/*
 * Puts four tutorial components and one level special behaviour into the engine's registries under
 * their class names, skipping names that are already there.
 */
#include "progression/tutorial/TutorialTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/PolymorphicTypes.h"
#include "progression/tutorial/FirstLevelTutorial.h"
#include "progression/tutorial/TutorialCanvasController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialLabelBehaviour.h"
#include "progression/tutorial/TutorialLevelSpecialBehaviour.h"

namespace Lumaris::Ironpact {

void RegisterTutorialTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<TutorialController>("TutorialController");
    Engine::ComponentRegistry::RegisterIfAbsent<TutorialCanvasController>("TutorialCanvasController");
    Engine::ComponentRegistry::RegisterIfAbsent<TutorialLabelBehaviour>("TutorialLabelBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<FirstLevelTutorial>("FirstLevelTutorial");
    // This registry is checked by hand with Contains, so a repeated call leaves the existing entry
    // alone. The string has to be the same in both calls, or the check would test a different
    // name.
    if (!Engine::PolymorphicTypes<LevelSystem::LevelSpecialBehaviour>::Contains(
            "TutorialLevelSpecialBehaviour")) {
        Engine::PolymorphicTypes<LevelSystem::LevelSpecialBehaviour>::Register<TutorialLevelSpecialBehaviour>(
            "TutorialLevelSpecialBehaviour");
    }
}

}  // namespace Lumaris::Ironpact
