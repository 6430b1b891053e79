/*
 * Starts the tween engine from the module's settings: the host object gets a Tween component with
 * the three capacities, then the curve easings are read from their records and passed to Ease.
 */
#include "core/tween/TweenInitModule.h"

#include "core/init/Initializer.h"
#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

void TweenInitModule::CreateComponent() {
    if (Engine::GameObject* host = Initializer::GameObject()) {
        host->AddComponent<Tween>()->Init(tweensUpdateCount, tweensPhysicsStepCount, tweensLateFrameCount,
                                          false);
    } else {
        Engine::Debug::LogError("[Tween]: No initializer object to host the tween engine.");
    }
    // Outside the branch, so easings are registered even when no host object was found.
    Ease::Init(ResolveCustomEasingFunctions());
}

std::vector<CustomEasingFunction> TweenInitModule::ResolveCustomEasingFunctions() const {
    std::vector<CustomEasingFunction> functions;
    functions.reserve(customEasingFunctions.size());
    for (const auto& reference : customEasingFunctions) {
        // A reference that yields null is skipped; the others are copied in settings order.
        if (const CustomEasingFunction* function = reference.Get()) {
            functions.push_back(*function);
        }
    }
    return functions;
}

}  // namespace Lumaris
