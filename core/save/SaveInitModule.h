#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// Start-up module of the save controller. It must stand before every module that fetches save objects.
class SaveInitModule : public InitModule {
public:
    float autoSaveDelay = 0.0f;  // seconds between automatic saves; 0 or less: none
    bool cleanSaveStart = false;

    std::string ModuleName() const override { return "Save Controller"; }
    void CreateComponent() override;
};

IRONPACT_REFLECT(SaveInitModule, autoSaveDelay, cleanSaveStart)

}  // namespace Lumaris
