#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/loading/LoadingTask.h"
#include "engine/sdk/Consent.h"

namespace Lumaris {

class MonetizationSettings;

// Asks the consent service whether consent is current and shows its form when one is required, before any
// ad network starts. The service answers on its own thread; the task finishes on the main thread.
class UMPLoadingTask : public LoadingTask, public std::enable_shared_from_this<UMPLoadingTask> {
public:
    explicit UMPLoadingTask(const MonetizationSettings* monetizationSettings)
        : settings(monetizationSettings) {}

    Engine::ConsentRequestParameters GetRequestParameters() const;

protected:
    void OnTaskActivated() override;

private:
    // Runs `step` on the main thread while this task and the ads manager's run still exist.
    std::function<void(std::optional<std::string>)> OnMain(
        void (UMPLoadingTask::*step)(const std::optional<std::string>&));
    void OnInfoUpdated(const std::optional<std::string>& error);
    void OnFormAnswered(const std::optional<std::string>& error);

    const MonetizationSettings* settings;
};

}  // namespace Lumaris
