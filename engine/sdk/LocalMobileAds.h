#pragma once

#include "engine/sdk/MobileAds.h"

namespace Engine {

// This machine has no ad network: initialisation answers without a status (on the service thread), so
// the provider reports that it failed to start and never loads anything.
class LocalMobileAds : public IMobileAds {
public:
    void Initialize(const std::vector<std::string>& testDevices,
                    std::function<void(bool hasStatus)> onInitialized) override;
    void Load(AdFormat format, const std::string& unitId,
              std::function<void(std::optional<std::string> error)> onLoaded) override;
    bool CanShow(AdFormat) const override { return false; }
    void Show(AdFormat, AdShowListener listener) override;
    void Hide(AdFormat) override {}
    void Destroy(AdFormat) override {}
};

}  // namespace Engine
