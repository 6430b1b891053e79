#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/sdk/StoreUpdate.h"

namespace Lumaris {

// Asks the store whether a newer version exists and starts its update flow: flexible when allowed, else
// immediate.
class InAppUpdateManager : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    Engine::Routine CheckForUpdate();
    Engine::Routine StartFlexibleUpdate();
    Engine::Routine StartImmediateUpdate();

private:
    Engine::Routine StartUpdate(Engine::AppUpdateType type, const char* startText, const char* failText,
                                const char* successText);

    std::shared_ptr<Engine::IStoreUpdate> _appUpdateManager;
    std::optional<Engine::AppUpdateInfo> _appUpdateInfo;
    bool _currentActivity = false;
};

}  // namespace Lumaris
