#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "progression/upgrades/BaseUpgrade.h"
#include "progression/upgrades/UpgradesDatabase.h"

namespace Lumaris {

// Registers the upgrades of the database at the start of the game scene, binds each to its save object
// ("upgrades:" + the type's name) and answers lookups by type.
class UpgradesController : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_IDENTIFIER = "upgrades:{0}";

    Engine::RecordRef<UpgradesDatabase> upgradesDatabase;

    // Called once by the game controller, before the weapons and characters.
    void Initialise();
    // Initialises from a database directly (the scene's reference aside).
    static void Initialise(UpgradesDatabase& database);

    // The registered upgrade of the type as a T; null when it is of another kind, and null with an error
    // when the type is not registered.
    template <typename T>
    static T* GetUpgrade(UpgradeType type) {
        return dynamic_cast<T*>(GetUpgradeByType(type));
    }
    static BaseUpgrade* GetUpgradeByType(UpgradeType type);
    static const std::vector<BaseUpgrade*>& ActiveUpgrades() { return activeUpgrades; }
    // "upgrades:LavaLauncher"
    static std::string SaveName(UpgradeType type);

private:
    static std::vector<BaseUpgrade*> activeUpgrades;
    static std::map<UpgradeType, BaseUpgrade*> activeUpgradesLink;
};
IRONPACT_REFLECT(UpgradesController, upgradesDatabase)

}  // namespace Lumaris
