#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };
enum class ConsentDebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
    bool hasDebugSettings = false;
    ConsentDebugGeography debugGeography = ConsentDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

// The consent service: whether ads may be requested, refreshed by an update and, when needed, a form.
// Both answers may come from the service's own thread; an answer is an error message or none.
class IConsent {
public:
    using Answer = std::function<void(std::optional<std::string> error)>;
    virtual ~IConsent() = default;

    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirement Requirement() const = 0;
    virtual void RequestInfoUpdate(const ConsentRequestParameters& parameters, Answer answer) = 0;
    virtual void LoadAndShowFormIfRequired(Answer answer) = 0;
    virtual void Reset() = 0;
};

}  // namespace Engine
