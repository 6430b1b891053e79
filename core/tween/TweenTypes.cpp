#include "core/tween/TweenTypes.h"

#include "core/init/InitModule.h"
#include "core/tween/CustomEasingFunction.h"
#include "core/tween/TweenInitModule.h"
#include "engine/assets/RecordTypes.h"
#include "engine/reflect/PolymorphicTypes.h"

namespace Lumaris {

void RegisterTweenTypes() {
    Engine::RecordTypes::Register<CustomEasingFunction>("CustomEasingFunction");
    Engine::RecordTypes::Register<TweenInitModule, InitModule>("TweenInitModule");
    Engine::PolymorphicTypes<InitModule>::Register<TweenInitModule>("TweenInitModule");
}

}  // namespace Lumaris
