/*
 * Starts the modules synchronously, each CreateComponent call returning before the next one
 * begins.
 */
#include "core/init/ProjectInitSettings.h"

namespace Lumaris {

void ProjectInitSettings::Init(Initializer* /*initializer*/) const {
    for (const auto& module : modules) {
        if (InitModule* settings = module.Get()) {
            settings->CreateComponent();
        }
    }
}

}  // namespace Lumaris
