/*
 * Makes the experience records and components known to the engine by name, so that data files can
 * refer to them. The records go to the record registry and the components to the component
 * registry, all in one call that can be repeated.
 */
#include "progression/experience/ExperienceTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/experience/ExperienceStarsFlightData.h"
#include "progression/experience/ExperienceStarsManager.h"
#include "progression/experience/ExperienceUIController.h"

namespace Lumaris::Ironpact {

void RegisterExperienceTypes() {
    // ExperienceDatabase is the first name registered below, so finding it means an earlier call
    // has been here and all five registrations are skipped.
    if (Engine::RecordTypes::Find("ExperienceDatabase")) {
        return;
    }
    Engine::RecordTypes::Register<ExperienceDatabase>("ExperienceDatabase");
    Engine::RecordTypes::Register<ExperienceStarsFlightData>("ExperienceStarsFlightData");
    Engine::ComponentRegistry::Register<ExperienceController>("ExperienceController");
    Engine::ComponentRegistry::Register<ExperienceUIController>("ExperienceUIController");
    Engine::ComponentRegistry::Register<ExperienceStarsManager>("ExperienceStarsManager");
}

}  // namespace Lumaris::Ironpact
