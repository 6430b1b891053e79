#pragma once

#include <functional>
#include <optional>

namespace Lumaris {

// The game's door to ads. Until the ad providers are in, no ad is ever shown: an interstitial request
// is only counted, and a rewarded video is reported not watched one frame later, as a provider that has
// no ad loaded would. Tests can script the video's answer.
class AdsManager {
public:
    using AdvertisementCallback = std::function<void(bool result)>;

    static void ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions = false);
    static void ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage = true);

    static int InterstitialRequests() { return interstitialRequests; }
    static int RewardedVideoRequests() { return rewardedVideoRequests; }
    // The answer of every later video request; unset answers "not watched".
    static void ScriptRewardedVideo(std::optional<bool> watched) { scriptedVideoAnswer = watched; }
    static void UnloadStatic();

private:
    static inline int interstitialRequests = 0;
    static inline int rewardedVideoRequests = 0;
    static inline std::optional<bool> scriptedVideoAnswer;
};

}  // namespace Lumaris
