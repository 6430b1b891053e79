#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/loading/LoadingTask.h"
#include "core/tween/TweenHandle.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "services/ads/AdProviderHandler.h"
#include "services/ads/AdSave.h"
#include "services/ads/AdsEnums.h"
#include "services/ads/AdsSettings.h"

namespace Lumaris {

class AdEventExecutor;
class MonetizationSettings;

// The one front of all advertising: which provider serves each ad type, whether an ad may show now (the
// saved forced-ad flag, the interstitial timer, extra conditions), and the main-thread queue that every
// network answer goes through. Callers' callbacks always run on the main thread, in a later frame than the
// request.
class AdsManager {
public:
    using AdvertisementCallback = AdProviderHandler::AdvertisementCallback;
    using AdsModuleCallback = Engine::Event<AdProvider>;
    using AdsEventsCallback = Engine::Event<AdProvider, AdType>;

    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;
    static constexpr const char* FIRST_LAUNCH_PREFS = "FIRST_LAUNCH";

    static void Init(const MonetizationSettings* monetizationSettings);
    static void Update();

    // Any thread. An entry queued outside the drain runs in the drain of a later frame than the one it was
    // queued in (two steps later when queued between frames, as a next-frame call does); an entry queued by
    // a running entry runs in the same drain.
    static void CallEventInMainThread(std::function<void()> callback);
    // The same, but dropped when the manager was unloaded since `session` was taken: an answer to a
    // request of an earlier run never reaches the current one.
    static void CallEventInMainThread(std::uint64_t session, std::function<void()> callback);
    static std::uint64_t Session() { return session; }

    static bool IsModuleEnabled(AdProvider provider);
    static AdProviderHandler* GetAdProvider(AdProvider provider);
    static bool IsModuleActive(AdProvider provider);
    static bool IsModuleInititalized(AdProvider provider);

    static void RequestInterstitial();
    static bool IsInterstitialLoaded();
    static void ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions = false);
    static void ExecuteInterstitialCallback(bool result);
    static void SetInterstitialDelayTime(float time);
    static void ResetInterstitialDelayTime();
    static bool CheckInterstitialTime();
    static bool CheckExtraInterstitialCondition();

    static void RequestRewardBasedVideo();
    static bool IsRewardBasedVideoLoaded();
    static void ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage = true);
    static void ExecuteRewardVideoCallback(bool result);
    static void ShowErrorMessage();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void EnableBanner();
    static void DisableBanner();

    static bool IsForcedAdEnabled();
    static void DisableForcedAd();

    static bool CanRequestAds();
    static ConsentRequirementStatus GetConsentStatus();
    static void ResetConsentState();
    static AuthorizationTrackingStatus GetIDFAStatus() { return AuthorizationTrackingStatus::NOT_DETERMINED; }
    static bool IsIDFADetermined() { return true; }

    static void OnProviderInitialized(AdProvider provider);
    static void OnProviderAdLoaded(AdProvider provider, AdType type);
    static void OnProviderAdDisplayed(AdProvider provider, AdType type);
    static void OnProviderAdClosed(AdProvider provider, AdType type);

    static std::vector<std::shared_ptr<AdProviderHandler>> GetProviders();
    static void TryToLoadFirstAds();
    static bool LoadFirstAds();

    static const AdsSettings* Settings() { return settings; }
    static bool IsModuleInitialized() { return isModuleInitialized; }
    static bool IsFirstAdLoaded() { return isFirstAdLoaded; }
    static double LastInterstitialTime() { return lastInterstitialTime; }

    static void UnloadStatic();

    static SimpleCallback ForcedAdDisabled;
    static AdsModuleCallback AdProviderInitialized;
    static AdsEventsCallback AdLoaded;
    static AdsEventsCallback AdDisplayed;
    static AdsEventsCallback AdClosed;
    // The window's focus as the app's foreground state (the app-open ad listens).
    static Engine::Event<bool> AppStateChanged;
    // Every show request, before any rule decides whether it shows. Its subscribers remove themselves:
    // it outlives UnloadStatic so that a watcher sees the requests of several runs.
    static Engine::Event<AdType> ShowRequested;
    // Extra conditions for interstitials, asked in registration order; the first false one blocks.
    static std::vector<std::function<bool()>> InterstitialConditions;

private:
    struct QueuedEvent {
        std::function<void()> callback;
        std::int64_t notBefore;  // the first frame after which it may run; -1: in the running drain
    };

    static bool PassesGuard();
    static void LoadingTaskCompleted(CompleteStatus status);
    static void StartNextLoadingTask();
    static void InitializeModules(bool loadAds);
    static void InitializeNext(std::size_t index, bool loadAds, std::uint64_t startedSession);
    static Engine::Routine FirstAdsRoutine();
    static void ShowAfterLoadingPanel(std::function<void()> show);
    static void RestartFrameTags();
    static bool TakeRunnableEvent(std::int64_t frame, std::function<void()>& callback);
    static double Now();
    static void AddExecutor();
    static void QueueRefusal(const AdvertisementCallback& callback);

    static std::vector<std::shared_ptr<AdProviderHandler>> AD_PROVIDERS;
    static bool isModuleInitialized;
    static const MonetizationSettings* monetizationSettings;
    static const AdsSettings* settings;
    static double lastInterstitialTime;
    static AdvertisementCallback rewardedVideoCallback;
    static AdvertisementCallback interstitalCallback;
    static bool isFirstAdLoaded;
    static bool waitingForRewardVideoCallback;
    static bool isBannerActive;
    static bool firstAdsRoutineStarted;
    static Engine::RoutineHandle loadingRoutine;
    static Engine::Ref<AdEventExecutor> executor;
    static TweenCaseHandle delayTweenCase;
    static std::vector<std::pair<AdProvider, std::shared_ptr<AdProviderHandler>>> advertisingActiveModules;
    static std::shared_ptr<AdSave> save;
    static std::deque<std::shared_ptr<LoadingTask>> loadingTasks;

    static std::mutex queueMutex;
    static std::deque<QueuedEvent> mainThreadEvents;
    static std::atomic<std::uint64_t> session;
    static std::atomic<std::int64_t> lastDrainFrame;
};

}  // namespace Lumaris
