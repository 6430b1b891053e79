/*
 * Makes the weapon types available by name; the record lookup guards both registrations, so a
 * second call returns before it registers either one again.
 */
#include "gameplay/weapons/WeaponsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "gameplay/weapons/WeaponDatabase.h"
#include "gameplay/weapons/WeaponsController.h"

namespace Lumaris::Ironpact {

void RegisterWeaponsTypes() {
    if (Engine::RecordTypes::Find("WeaponDatabase")) {
        return;
    }
    Engine::RecordTypes::Register<WeaponDatabase>("WeaponDatabase");
    Engine::ComponentRegistry::Register<WeaponsController>("WeaponsController");
}

}  // namespace Lumaris::Ironpact
