#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReadContext.h"
#include "engine/reflect/Reflect.h"
#include "services/ads/AdsSettings.h"

namespace Lumaris {

// Every monetization switch of the project.
class MonetizationSettings {
public:
    AdsSettings adsSettings;
    bool isModuleActive = true;
    bool verboseLogging = false;
    bool debugMode = false;
    std::vector<std::string> testDevices;
    std::string privacyLink;
    std::string termsOfUseLink;

    // Links must be openable web pages (or empty); ids and keys keep to a safe character set, and the
    // mediation network's to its shapes. A bad value is an error naming the file and the field.
    void Validate(Engine::AssetReadContext& context);

    struct Problem {
        std::string path;
        std::string expected;
    };
    // The first bad value, if any. The problem never quotes the value: ids and keys stay out of logs.
    std::optional<Problem> FindProblem() const;
};

IRONPACT_REFLECT(MonetizationSettings, adsSettings, isModuleActive, verboseLogging, debugMode, testDevices,
                 privacyLink, termsOfUseLink)

}  // namespace Lumaris
