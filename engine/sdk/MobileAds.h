#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// What a shown full-screen ad reports. Any of them may come from the service's own thread.
struct AdShowListener {
    std::function<void()> opened;
    std::function<void()> earnedReward;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToShow;
};

// The mobile ads service: one loaded ad per format, shown on request.
class IMobileAds {
public:
    virtual ~IMobileAds() = default;

    // `onInitialized` gets whether the service reported an initialisation status.
    virtual void Initialize(const std::vector<std::string>& testDevices,
                            std::function<void(bool hasStatus)> onInitialized) = 0;
    // Loads one ad of `format`; the answer is an error message or none.
    virtual void Load(AdFormat format, const std::string& unitId,
                      std::function<void(std::optional<std::string> error)> onLoaded) = 0;
    virtual bool CanShow(AdFormat format) const = 0;
    virtual void Show(AdFormat format, AdShowListener listener) = 0;
    // Banners stay on screen until hidden; a destroyed banner must be loaded again.
    virtual void Hide(AdFormat format) = 0;
    virtual void Destroy(AdFormat format) = 0;
};

}  // namespace Engine
