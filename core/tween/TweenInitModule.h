#pragma once

#include <string>
#include <vector>

#include "core/init/InitModule.h"
#include "core/tween/CustomEasingFunction.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// Start-up module of the tween engine: the capacities of its three passes and the named curve easings.
// The curves are records of their own, so several projects' settings can share them.
class TweenInitModule : public InitModule {
public:
    std::vector<Engine::RecordRef<CustomEasingFunction>> customEasingFunctions;
    int tweensUpdateCount = 300;
    int tweensPhysicsStepCount = 30;
    int tweensLateFrameCount = 0;
    // Kept for the settings' sake; the engine logs nothing extra.
    bool verboseLogging = false;

    std::string ModuleName() const override { return "Tween"; }
    // Adds the tween component to the initializer's object and registers the curve easings.
    void CreateComponent() override;

private:
    std::vector<CustomEasingFunction> ResolveCustomEasingFunctions() const;
};

IRONPACT_REFLECT(TweenInitModule, customEasingFunctions, tweensUpdateCount, tweensPhysicsStepCount,
                 tweensLateFrameCount, verboseLogging)

}  // namespace Lumaris
