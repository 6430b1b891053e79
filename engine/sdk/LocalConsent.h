#pragma once

#include <string>

#include "engine/sdk/Consent.h"

namespace Engine {

// The consent stored on this machine: the JSON file "consent" in the data folder,
// {"required": bool, "canRequestAds": bool}. No file means consent is not required and ads are allowed.
// There is no form to show here: the form step keeps what the file says. A damaged file is an update error.
class LocalConsent : public IConsent {
public:
    static constexpr const char* FILE_NAME = "consent";

    bool CanRequestAds() const override;
    PrivacyOptionsRequirement Requirement() const override;
    void RequestInfoUpdate(const ConsentRequestParameters& parameters, Answer answer) override;
    void LoadAndShowFormIfRequired(Answer answer) override;
    void Reset() override;

private:
    struct Stored {
        bool required = false;
        bool canRequestAds = true;
    };
    // The file's state, or an error when it cannot be read.
    static std::optional<Stored> Read(std::string* error);
};

}  // namespace Engine
