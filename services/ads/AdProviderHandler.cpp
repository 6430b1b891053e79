/*
 * Shared base behaviour for ad network handlers: one-time initialisation and spaced retries of
 * failed loads. InitAsync wraps the provider's own InitProviderAsync, so the flag, the event and
 * the log are handled in one place. HandleAdLoadFailure works on a counter owned by the caller.
 */
#include "services/ads/AdProviderHandler.h"

#include <cmath>

#include "core/tween/Tween.h"
#include "engine/platform/Debug.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"
#include "services/monetization/MonetizationSettings.h"

namespace Lumaris {

void AdProviderHandler::InitAsync(std::function<void(bool)> done) {
    if (isInitialized) {
        done(true);
        return;
    }
    // A weak pointer keeps a pending network answer from prolonging the handler's life. If the
    // handler is gone by then, `done` is not called at all.
    std::weak_ptr<AdProviderHandler> weak = weak_from_this();
    InitProviderAsync([weak, done = std::move(done)](bool result) {
        const std::shared_ptr<AdProviderHandler> self = weak.lock();
        if (!self) {
            return;
        }
        if (result) {
            // Set before the event goes out, so listeners already find the provider initialised.
            self->isInitialized = true;
            AdsManager::OnProviderInitialized(self->providerType);
            if (Monetization::VerboseLogging()) {
                Engine::Debug::Log(
                    Engine::Format("[AdsManager]: {0} is initialized!", ToString(self->providerType)));
            }
        }
        done(result);
    });
}

void AdProviderHandler::LinkSettings(const MonetizationSettings& settings) {
    monetizationSettings = &settings;
    adsSettings = &settings.adsSettings;
}

void AdProviderHandler::HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                            std::function<void()> retryAction) {
    if (Monetization::VerboseLogging()) {
        Engine::Debug::LogError(Engine::Format("[AdsManager]: {0} failed to load with error: {1}",
                                               ToString(adType), errorMessage));
    }
    // The counter starts at 1, so the first failure makes it 2 and the delay 2^2 = 4 s; at 6 it
    // passes the limit and nothing is scheduled.
    ++retryAttempt;
    if (retryAttempt > MAX_RETRY_ATTEMPTS) {
        Engine::Debug::LogError(Engine::Format("[AdsManager]: {0} failed after {1} retries.",
                                               ToString(adType), MAX_RETRY_ATTEMPTS));
        return;
    }
    const float delay = std::pow(2.0f, static_cast<float>(retryAttempt));
    Tween::DelayedCall(delay, std::move(retryAction), true);
}

}  // namespace Lumaris
