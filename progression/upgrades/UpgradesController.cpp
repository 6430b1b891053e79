/*
 * Holds the static registry of upgrades: a list in database order and a map from type to upgrade.
 * Initialise fills both and ties each upgrade to the save object named after its type, after which
 * lookups read the map. Both containers store plain pointers obtained from the database's
 * references and own nothing.
 */
#include "progression/upgrades/UpgradesController.h"

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"

namespace Lumaris {

std::vector<BaseUpgrade*> UpgradesController::activeUpgrades;
std::map<UpgradeType, BaseUpgrade*> UpgradesController::activeUpgradesLink;

void UpgradesController::Initialise() {
    if (UpgradesDatabase* database = upgradesDatabase.Get()) {
        Initialise(*database);
    } else {
        // Without a database the registry is emptied, so nothing from an earlier initialisation
        // stays reachable.
        Engine::Debug::LogError("[Perks]: Upgrades database isn't set!");
        activeUpgrades.clear();
        activeUpgradesLink.clear();
    }
}

void UpgradesController::Initialise(UpgradesDatabase& database) {
    activeUpgrades.clear();
    activeUpgradesLink.clear();
    for (const auto& reference : database.Upgrades()) {
        BaseUpgrade* upgrade = reference.Get();
        if (!upgrade) {
            continue;
        }
        activeUpgrades.push_back(upgrade);
        // The save has to be bound before BringLevelIntoRange, which corrects the saved level.
        upgrade->SetSave(
            SaveController::GetSaveObject<UpgradeSavableObject>(SaveName(upgrade->GetUpgradeType())));
        // A second upgrade of a type shares the save but is neither initialised nor found by lookups, so
        // only the first one's stage list decides whether the saved level is in range.
        if (activeUpgradesLink.try_emplace(upgrade->GetUpgradeType(), upgrade).second) {
            upgrade->BringLevelIntoRange();
            upgrade->Initialise();
        }
    }
}

// An unregistered type is logged and gives null, so callers must check the result.
BaseUpgrade* UpgradesController::GetUpgradeByType(UpgradeType type) {
    const auto found = activeUpgradesLink.find(type);
    if (found == activeUpgradesLink.end()) {
        Engine::Debug::LogError(
            Engine::Format("[Perks]: Upgrade with type {0} isn't registered!", UpgradeTypeName(type)));
        return nullptr;
    }
    return found->second;
}

std::string UpgradesController::SaveName(UpgradeType type) {
    return Engine::Format(SAVE_IDENTIFIER, UpgradeTypeName(type));
}

}  // namespace Lumaris
