/*
 * Defines how the game talks to a legacy video-ads service, with an implementation that does
 * nothing. The caller hands one listener to Initialize; Load and Show then name a placement and
 * return nothing, so outcomes come back through the listener's callbacks with that placement. The
 * local class calls none of them, so code using it must ask IsSupported or IsInitialized instead
 * of waiting for an answer.
 */
#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class LegacyShowCompletion { Completed, Skipped, Unknown };

// The callbacks of the legacy video-ads service. They arrive on the main thread.
struct LegacyVideoAdsListener {
    // Any of these may be left empty, and calling an empty std::function throws, so an
    // implementation has to test one before calling it.
    std::function<void()> initializationComplete;
    std::function<void(const std::string& error, const std::string& message)> initializationFailed;
    std::function<void(const std::string& placement)> loaded;
    std::function<void(const std::string& placement, const std::string& error)> failedToLoad;
    std::function<void(const std::string& placement)> showStarted;
    std::function<void(const std::string& placement, LegacyShowCompletion state)> showCompleted;
    // The flag travels beside the error text, so a receiver need not parse the text to learn of
    // it.
    std::function<void(const std::string& placement, const std::string& error, bool notReady)> showFailed;
    // The service's older callback set.
    std::function<void(const std::string& placement)> ready;
    std::function<void(const std::string& placement)> didStart;
    std::function<void(const std::string& placement, bool finished)> didFinish;
};

class ILegacyVideoAds {
public:
    virtual ~ILegacyVideoAds() = default;
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string Version() const = 0;
    virtual void SetMetaData(const std::string& category, const std::string& key,
                             const std::string& value) = 0;
    virtual void Initialize(const std::string& appId, bool testMode, LegacyVideoAdsListener listener) = 0;
    virtual void SetBannerPosition(int placement) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner(bool destroy) = 0;
};

// Not supported on this machine: the provider's start-up fails and it never loads.
class LocalLegacyVideoAds : public ILegacyVideoAds {
public:
    bool IsSupported() const override { return false; }
    bool IsInitialized() const override { return false; }
    std::string Version() const override { return "none"; }
    void SetMetaData(const std::string&, const std::string&, const std::string&) override {}
    // The listener is destroyed on return without a call, not even to initializationFailed.
    void Initialize(const std::string&, bool, LegacyVideoAdsListener) override {}
    void SetBannerPosition(int) override {}
    void Load(const std::string&) override {}
    void Show(const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(bool) override {}
};

}  // namespace Engine
