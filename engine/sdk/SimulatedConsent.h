#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "engine/sdk/Consent.h"

namespace Engine {

// A scriptable consent service for tests. Answers come from the service thread; `canRequestAds` may be
// changed by the form step (`canRequestAdsAfterForm`).
class SimulatedConsent : public IConsent {
public:
    std::atomic<bool> canRequestAds{false};
    std::optional<bool> canRequestAdsAfterForm;
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
    PrivacyOptionsRequirement requirement = PrivacyOptionsRequirement::NotRequired;
    std::atomic<int> resets{0};

    ConsentRequestParameters LastParameters() const;

    bool CanRequestAds() const override { return canRequestAds; }
    PrivacyOptionsRequirement Requirement() const override { return requirement; }
    void RequestInfoUpdate(const ConsentRequestParameters& parameters, Answer answer) override;
    void LoadAndShowFormIfRequired(Answer answer) override;
    void Reset() override { ++resets; }

private:
    mutable std::mutex mutex_;
    ConsentRequestParameters lastParameters_;
};

}  // namespace Engine
