/*
 * Registers the balance controller by name, but only if that name is not yet found, so repeated
 * calls register once.
 */
#include "gameplay/balance/BalanceTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "gameplay/balance/BalanceController.h"

namespace Lumaris::Ironpact {

void RegisterBalanceTypes() {
    if (!Engine::ComponentRegistry::Find("BalanceController")) {
        Engine::ComponentRegistry::Register<BalanceController>("BalanceController");
    }
}

}  // namespace Lumaris::Ironpact
