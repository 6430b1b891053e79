#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "services/monetization/MonetizationSettings.h"

namespace Lumaris {

// Start-up module of monetization: the flags, then the ads manager. It stands after the save module.
class MonetizationInitModule : public InitModule {
public:
    Engine::RecordRef<MonetizationSettings> settings;

    std::string ModuleName() const override { return "Monetization"; }
    void CreateComponent() override;
};

IRONPACT_REFLECT(MonetizationInitModule, settings)

}  // namespace Lumaris
