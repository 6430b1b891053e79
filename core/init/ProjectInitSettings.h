#pragma once

#include <vector>

#include "core/init/InitModule.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

class Initializer;

// The project's init modules, in the order they start. The order is the list's: the save module
// stands before every module that fetches save objects, and the tween module must be present.
class ProjectInitSettings {
public:
    // One module record per service; null entries are empty slots.
    std::vector<Engine::RecordRef<InitModule>> modules;

    const std::vector<Engine::RecordRef<InitModule>>& Modules() const { return modules; }
    // Runs every module's CreateComponent in list order; empty slots are skipped.
    void Init(Initializer* initializer) const;
};

IRONPACT_REFLECT(ProjectInitSettings, modules)

}  // namespace Lumaris
