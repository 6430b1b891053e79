/*
 * Enters four component classes in the registry, each under its own class name, which is the name
 * a template has to use for it. Names already present are left alone, so calling this again does
 * no harm.
 */
#include "enemies/units/UnitsTypes.h"

#include "enemies/units/EnemyAnimationCallback.h"
#include "enemies/units/HealthbarBehaviour.h"
#include "enemies/units/OffscreenEnemyIndicator.h"
#include "enemies/units/OffscreenIndicatorsPanel.h"
#include "engine/assets/ComponentRegistry.h"

namespace Lumaris::Ironpact {

void RegisterUnitsTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<HealthbarBehaviour>("HealthbarBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<EnemyAnimationCallback>("EnemyAnimationCallback");
    Engine::ComponentRegistry::RegisterIfAbsent<OffscreenEnemyIndicator>("OffscreenEnemyIndicator");
    Engine::ComponentRegistry::RegisterIfAbsent<OffscreenIndicatorsPanel>("OffscreenIndicatorsPanel");
}

}  // namespace Lumaris::Ironpact
