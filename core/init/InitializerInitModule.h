#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// Start-up module of the loading behaviour: manual control of the loading screen and the system message
// that lives under the initializer.
class InitializerInitModule : public InitModule {
public:
    // The component the system-message template must carry; the class itself lives in the UI layer.
    static constexpr const char* SYSTEM_MESSAGE_COMPONENT = "SystemMessage";

    bool manualControlMode = false;
    Engine::RecordRef<Engine::ObjectTemplate> systemMessageTemplate;

    std::string ModuleName() const override { return "Initializer Settings"; }
    void CreateComponent() override;
};

IRONPACT_REFLECT(InitializerInitModule, manualControlMode, systemMessageTemplate)

}  // namespace Lumaris
