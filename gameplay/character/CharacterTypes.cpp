/*
 * Ties five component classes to the names by which the component registry finds them.
 */
#include "gameplay/character/CharacterTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/CharacterAnimationHandler.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterGraphics.h"
#include "gameplay/character/EnemyDetector.h"

namespace Lumaris::Ironpact {

void RegisterCharacterTypes() {
    // RegisterIfAbsent leaves an existing entry alone, which is what allows a repeated call. The
    // string is the name data files use, so renaming a class does not require changing it.
    Engine::ComponentRegistry::RegisterIfAbsent<CharacterBehaviour>("CharacterBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<EnemyDetector>("EnemyDetector");
    Engine::ComponentRegistry::RegisterIfAbsent<AimRingBehavior>("AimRingBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<CharacterGraphics>("CharacterGraphics");
    Engine::ComponentRegistry::RegisterIfAbsent<CharacterAnimationHandler>("CharacterAnimationHandler");
}

}  // namespace Lumaris::Ironpact
