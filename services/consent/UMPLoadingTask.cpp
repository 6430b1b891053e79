/*
 * Runs the consent step of loading as a chain of callbacks: activation requests fresh consent
 * info, that answer leads to the form, and the form's answer ends the task. Both answers pass
 * through OnMain, which carries them from the service's thread to the main thread. An error in
 * either step ends the task as Failed, and a disabled step ends it as Skipped.
 */
#include "services/consent/UMPLoadingTask.h"

#include "engine/platform/Debug.h"
#include "engine/sdk/Sdk.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"
#include "services/monetization/MonetizationSettings.h"

namespace Lumaris {
namespace {

void Verbose(const std::string& message) {
    if (Monetization::VerboseLogging()) {
        Engine::Debug::Log(message);
    }
}

}  // namespace

// Outside debug mode, or without settings, the default parameters are returned, so the test
// geography and test devices have no effect on a normal run.
Engine::ConsentRequestParameters UMPLoadingTask::GetRequestParameters() const {
    Engine::ConsentRequestParameters parameters;
    if (settings && settings->adsSettings.umpDebugMode) {
        parameters.hasDebugSettings = true;
        // The cast goes by number, so the settings enum and the engine enum must keep the same
        // values in the same meaning.
        parameters.debugGeography =
            static_cast<Engine::ConsentDebugGeography>(settings->adsSettings.umpDebugGeography);
        parameters.testDeviceHashedIds = settings->testDevices;
    }
    return parameters;
}

std::function<void(std::optional<std::string>)> UMPLoadingTask::OnMain(
    void (UMPLoadingTask::*step)(const std::optional<std::string>&)) {
    // A weak pointer lets the task be destroyed while the service is still working. It needs the
    // task to be owned by a shared_ptr; otherwise the pointer is empty and the step never runs.
    std::weak_ptr<UMPLoadingTask> weak = weak_from_this();
    // The session is read now, not when the answer comes, so the answer stays tied to the ads
    // manager's run that asked for it.
    const std::uint64_t session = AdsManager::Session();
    return [weak, session, step](std::optional<std::string> error) {
        AdsManager::CallEventInMainThread(session, [weak, step, error] {
            // Locked inside the main-thread call, so the task stays alive until the step returns.
            if (const std::shared_ptr<UMPLoadingTask> self = weak.lock()) {
                ((*self).*step)(error);
            }
        });
    };
}

void UMPLoadingTask::OnTaskActivated() {
    if (!settings || !settings->adsSettings.isUMPEnabled) {
        Verbose("[AdsManager]: UMP is disabled. Task is skipped.");
        CompleteTask(CompleteStatus::Skipped);
        return;
    }
    const std::shared_ptr<Engine::IConsent> consent = Engine::Sdk::Consent();
    if (consent->CanRequestAds()) {
        Verbose("[AdsManager]: UMP is already completed, ad can be loaded.");
        CompleteTask(CompleteStatus::Completed);
    }
    consent->RequestInfoUpdate(GetRequestParameters(), OnMain(&UMPLoadingTask::OnInfoUpdated));
}

void UMPLoadingTask::OnInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Engine::Debug::LogError("[AdsManager]: Failed to gather consent: " + *error);
        CompleteTask(CompleteStatus::Failed);
        return;
    }
    Engine::Sdk::Consent()->LoadAndShowFormIfRequired(OnMain(&UMPLoadingTask::OnFormAnswered));
}

void UMPLoadingTask::OnFormAnswered(const std::optional<std::string>& error) {
    if (error) {
        Engine::Debug::LogError("[AdsManager]: Failed to show consent: " + *error);
        CompleteTask(CompleteStatus::Failed);
        return;
    }
    // An answer without an error does not prove consent, since the user may have refused, so the
    // service is asked again before the task counts as completed.
    if (Engine::Sdk::Consent()->CanRequestAds()) {
        Verbose("[AdsManager]: UMP successfully completed, now ads can be loaded.");
        CompleteTask(CompleteStatus::Completed);
        return;
    }
    // The loading screen waits for the task, so it must end; without consent the ads stay off.
    if (!IsFinished()) {
        Engine::Debug::LogWarning("[AdsManager]: Consent was not given, ads stay off for this run.");
    }
    CompleteTask(CompleteStatus::Failed);
}

}  // namespace Lumaris
