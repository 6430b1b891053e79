#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// Start-up module of the vibration service.
class HapticInitModule : public InitModule {
public:
    bool verboseLogging = false;

    std::string ModuleName() const override { return "Haptic"; }
    void CreateComponent() override;
};

IRONPACT_REFLECT(HapticInitModule, verboseLogging)

}  // namespace Lumaris
