/*
 * Answers consent requests from public fields that a test sets beforehand, passing each callback
 * through SdkWorker.
 */
#include "engine/sdk/SimulatedConsent.h"

#include "engine/sdk/SdkWorker.h"

namespace Engine {

ConsentRequestParameters SimulatedConsent::LastParameters() const {
    std::lock_guard lock(mutex_);
    return lastParameters_;
}

void SimulatedConsent::RequestInfoUpdate(const ConsentRequestParameters& parameters, Answer answer) {
    {
        std::lock_guard lock(mutex_);
        lastParameters_ = parameters;
    }
    // The error is copied at the time of the call, so changing updateError afterwards does not
    // alter an answer already queued.
    SdkWorker::Post([answer = std::move(answer), error = updateError] { answer(error); });
}

void SimulatedConsent::LoadAndShowFormIfRequired(Answer answer) {
    SdkWorker::Post([this, answer = std::move(answer), error = formError, after = canRequestAdsAfterForm] {
        // Applied before the answer, so a callback that asks CanRequestAds sees the form's result.
        if (after) {
            canRequestAds = *after;
        }
        answer(error);
    });
}

}  // namespace Engine
