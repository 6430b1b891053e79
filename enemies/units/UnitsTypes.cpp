#include "enemies/units/UnitsTypes.h"

#include "enemies/units/HealthbarBehaviour.h"
#include "engine/assets/ComponentRegistry.h"

namespace Lumaris::Ironpact {

void RegisterUnitsTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<HealthbarBehaviour>("HealthbarBehaviour");
}

}  // namespace Lumaris::Ironpact
