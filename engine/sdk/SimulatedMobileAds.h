#pragma once

#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/MobileAds.h"

namespace Engine {

// A scriptable ad network for tests. Answers come from the service thread unless `answerInline` is set.
// Loads take their results from a script (default: success); a shown ad plays the scripted outcome.
class SimulatedMobileAds : public IMobileAds {
public:
    enum class ShowOutcome { RewardThenClose, CloseOnly, FailToShow };

    bool answerInline = false;
    // Whether Initialize answers at all (an answer that never comes), and with a status.
    bool initializeAnswers = true;
    bool initializeHasStatus = true;
    ShowOutcome showOutcome = ShowOutcome::RewardThenClose;

    // Results of the next loads in order; an empty string is a success.
    void ScriptLoads(AdFormat format, std::vector<std::string> errors);

    int LoadCount(AdFormat format) const;
    int ShowCount(AdFormat format) const;
    std::vector<std::string> InitializedTestDevices() const;
    bool IsBannerVisible() const;

    void Initialize(const std::vector<std::string>& testDevices,
                    std::function<void(bool hasStatus)> onInitialized) override;
    void Load(AdFormat format, const std::string& unitId,
              std::function<void(std::optional<std::string> error)> onLoaded) override;
    bool CanShow(AdFormat format) const override;
    void Show(AdFormat format, AdShowListener listener) override;
    void Hide(AdFormat format) override;
    void Destroy(AdFormat format) override;

private:
    void Answer(std::function<void()> answer) const;

    mutable std::mutex mutex_;
    std::vector<std::string> testDevices_;
    std::deque<std::pair<AdFormat, std::string>> scripted_;
    std::set<AdFormat> loaded_;
    std::vector<AdFormat> loads_;
    std::vector<AdFormat> shows_;
    bool bannerVisible_ = false;
};

}  // namespace Engine
