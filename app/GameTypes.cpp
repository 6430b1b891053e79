/*
 * Gathers the type registration of the engine and of the game's modules into one function. The
 * engine's components come first, then start-up, pooling, saving and the interface, then the
 * gameplay, enemy and progression groups, with a single record type registered directly at the
 * end. Nothing is returned or checked here, and the function keeps no state of its own: what it
 * changes lies behind the calls.
 */
#include "app/GameTypes.h"

#include "core/components/ComponentTypes.h"
#include "core/init/InitTypes.h"
#include "core/pool/PoolTypes.h"
#include "core/save/SaveTypes.h"
#include "core/tween/TweenTypes.h"
#include "enemies/EnemiesTypes.h"
#include "enemies/bosses/BossesTypes.h"
#include "enemies/units/UnitsTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/RecordTypes.h"
#include "gameplay/balance/BalanceTypes.h"
#include "gameplay/characters/CharactersTypes.h"
#include "gameplay/game/GameplayTypes.h"
#include "gameplay/level/LevelTypes.h"
#include "gameplay/weapons/WeaponsTypes.h"
#include "presentation/audio/AudioTypes.h"
#include "presentation/floating/FloatingTypes.h"
#include "presentation/haptic/HapticTypes.h"
#include "presentation/input/ControlTypes.h"
#include "presentation/loading/LoadingTypes.h"
#include "presentation/particles/ParticlesTypes.h"
#include "presentation/settings/SettingsTypes.h"
#include "presentation/ui/ScreenSettings.h"
#include "presentation/ui/UITypes.h"
#include "progression/currency/CurrencyTypes.h"
#include "progression/experience/ExperienceTypes.h"
#include "progression/floating/UpgradeTextTypes.h"
#include "progression/screens/ScreenTypes.h"
#include "progression/skins/SkinsTypes.h"
#include "progression/tutorial/TutorialTypes.h"
#include "progression/upgradepages/UpgradePagesTypes.h"
#include "progression/upgrades/UpgradesTypes.h"
#include "services/monetization/MonetizationTypes.h"

namespace Lumaris::Ironpact {

// There is no guard against a second call, which would run the whole list again. A new module
// needs both its header above and its call in this list, because including the header registers
// nothing by itself here.
void RegisterGameTypes() {
    Engine::RegisterEngineComponents();
    RegisterInitTypes();
    RegisterPoolTypes();
    RegisterCoreComponentTypes();
    RegisterSaveTypes();
    RegisterTweenTypes();
    RegisterLoadingTypes();
    RegisterUITypes();
    RegisterSettingsTypes();
    RegisterAudioTypes();
    RegisterHapticTypes();
    RegisterControlTypes();
    RegisterParticlesTypes();
    RegisterFloatingTypes();
    LevelSystem::RegisterLevelTypes();
    RegisterCurrencyTypes();
    RegisterExperienceTypes();
    RegisterUpgradesTypes();
    RegisterSkinsTypes();
    RegisterUpgradeTextTypes();
    RegisterWeaponsTypes();
    RegisterCharactersTypes();
    RegisterBalanceTypes();
    RegisterMonetizationTypes();
    RegisterGameplayTypes();
    RegisterEnemiesTypes();
    RegisterUnitsTypes();
    RegisterBossesTypes();
    RegisterScreenTypes();
    RegisterUpgradePagesTypes();
    RegisterTutorialTypes();
    // The type name is a string of its own, so renaming the C++ struct leaves it unchanged and the
    // two have to be kept in step by hand.
    Engine::RecordTypes::Register<ScreenSettings, InitModule>("ScreenSettings");
}

}  // namespace Lumaris::Ironpact
