/*
 * Makes the monetization types known to the engine by name, in two groups: records, which hold
 * settings, and components, which are attached to game objects. It has to run before anything
 * looks these types up by name.
 */
#include "services/monetization/MonetizationTypes.h"

#include "core/init/InitModule.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/analytics/FirebaseCrashlytics.h"
#include "services/monetization/MonetizationInitModule.h"
#include "services/monetization/MonetizationSettings.h"
#include "services/platform/InAppUpdateManager.h"
#include "services/platform/OneSignalSetup.h"
#include "services/rewards/AdsRewardsHolder.h"
#include "services/rewards/RewardedVideoButton.h"

namespace Lumaris {

void RegisterMonetizationTypes() {
    Engine::RecordTypes::Register<MonetizationSettings>("MonetizationSettings");
    // Registered together with its base InitModule, the type under which start-up modules are
    // handled.
    Engine::RecordTypes::Register<MonetizationInitModule, InitModule>("MonetizationInitModule");
    // The texts are lookup keys, not derived from the classes: renaming a class does not change
    // its key, and changing a key breaks data that uses the old one.
    Engine::ComponentRegistry::Register<FirebaseAnalyticsManager>("FirebaseAnalyticsManager");
    Engine::ComponentRegistry::Register<FirebaseCrashlytics>("FirebaseCrashlytics");
    Engine::ComponentRegistry::Register<OneSignalSetup>("OneSignalSetup");
    Engine::ComponentRegistry::Register<InAppUpdateManager>("InAppUpdateManager");
    Engine::ComponentRegistry::Register<AdsRewardsHolder>("AdsRewardsHolder");
    Engine::ComponentRegistry::Register<RewardedVideoButton>("RewardedVideoButton");
}

}  // namespace Lumaris
