#include "app/GameTypes.h"

#include "core/init/InitTypes.h"
#include "core/save/SaveTypes.h"
#include "core/tween/TweenTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/RecordTypes.h"
#include "presentation/audio/AudioTypes.h"
#include "presentation/haptic/HapticTypes.h"
#include "presentation/input/ControlTypes.h"
#include "presentation/ui/ScreenSettings.h"
#include "progression/currency/CurrencyTypes.h"

namespace Lumaris::Ironpact {

void RegisterGameTypes() {
    Engine::RegisterEngineComponents();
    RegisterInitTypes();
    RegisterSaveTypes();
    RegisterTweenTypes();
    RegisterAudioTypes();
    RegisterHapticTypes();
    RegisterControlTypes();
    RegisterCurrencyTypes();
    Engine::RecordTypes::Register<ScreenSettings, InitModule>("ScreenSettings");
}

}  // namespace Lumaris::Ironpact
