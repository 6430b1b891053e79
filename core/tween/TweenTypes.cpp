/*
 * Registers the two tween record types under their asset names, with InitModule given as the
 * second type argument for TweenInitModule.
 */
#include "core/tween/TweenTypes.h"

#include "core/init/InitModule.h"
#include "core/tween/CustomEasingFunction.h"
#include "core/tween/TweenInitModule.h"
#include "engine/assets/RecordTypes.h"

namespace Lumaris {

void RegisterTweenTypes() {
    Engine::RecordTypes::Register<CustomEasingFunction>("CustomEasingFunction");
    Engine::RecordTypes::Register<TweenInitModule, InitModule>("TweenInitModule");
}

}  // namespace Lumaris
