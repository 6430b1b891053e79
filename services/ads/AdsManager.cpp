/*
 * Routes banner, interstitial and rewarded video requests to the handler that the settings choose
 * for each kind of ad. Init creates the handlers and runs the optional consent and tracking tasks
 * first; then the handlers are initialised in turn and the first ads requested. Work from other
 * threads enters a queue guarded by a mutex, and Update runs it on the main thread. A session
 * number marks each run, so that answers arriving after UnloadStatic are dropped. All state is
 * static, and UnloadStatic has to run before Init can set the module up again.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>

#include "core/init/Initializer.h"
#include "core/loading/GameLoading.h"
#include "core/save/SaveController.h"
#include "core/tween/Tween.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/sdk/Sdk.h"
#include "presentation/ui/NotchSaveArea.h"
#include "presentation/ui/SystemMessage.h"
#include "services/ads/AdDummyHandler.h"
#include "services/ads/AdEventExecutor.h"
#include "services/ads/AdMobHandler.h"
#include "services/ads/AdsBannerState.h"
#include "services/ads/LegacyVideoAdsHandler.h"
#include "services/consent/IDFALoadingTask.h"
#include "services/consent/UMPLoadingTask.h"
#include "services/monetization/Monetization.h"
#include "services/monetization/MonetizationSettings.h"

namespace Lumaris {

std::vector<std::shared_ptr<AdProviderHandler>> AdsManager::AD_PROVIDERS;
bool AdsManager::isModuleInitialized = false;
const MonetizationSettings* AdsManager::monetizationSettings = nullptr;
const AdsSettings* AdsManager::settings = nullptr;
// Holds the moment after which the next interstitial may show, not the moment of the last one. A
// delay of 30 set at time 100 stores 130, and the strict comparison still refuses at exactly 130.
double AdsManager::lastInterstitialTime = 0.0;
AdsManager::AdvertisementCallback AdsManager::rewardedVideoCallback;
AdsManager::AdvertisementCallback AdsManager::interstitalCallback;
bool AdsManager::isFirstAdLoaded = false;
bool AdsManager::waitingForRewardVideoCallback = false;
bool AdsManager::isBannerActive = true;
bool AdsManager::firstAdsRoutineStarted = false;
Engine::RoutineHandle AdsManager::loadingRoutine;
Engine::Ref<AdEventExecutor> AdsManager::executor;
TweenCaseHandle AdsManager::delayTweenCase;
std::vector<std::pair<AdProvider, std::shared_ptr<AdProviderHandler>>> AdsManager::advertisingActiveModules;
std::shared_ptr<AdSave> AdsManager::save;
std::deque<std::shared_ptr<LoadingTask>> AdsManager::loadingTasks;
std::mutex AdsManager::queueMutex;
std::deque<AdsManager::QueuedEvent> AdsManager::mainThreadEvents;
// Atomic because it is also read without the mutex. It is raised only while the mutex is held,
// which makes the check in CallEventInMainThread reliable.
std::atomic<std::uint64_t> AdsManager::session{1};
std::atomic<std::int64_t> AdsManager::lastDrainFrame{-1};
SimpleCallback AdsManager::ForcedAdDisabled;
AdsManager::AdsModuleCallback AdsManager::AdProviderInitialized;
AdsManager::AdsEventsCallback AdsManager::AdLoaded;
AdsManager::AdsEventsCallback AdsManager::AdDisplayed;
AdsManager::AdsEventsCallback AdsManager::AdClosed;
Engine::Event<bool> AdsManager::AppStateChanged;
Engine::Event<AdType> AdsManager::ShowRequested;
std::vector<std::function<bool()>> AdsManager::InterstitialConditions;

namespace {

// Per thread, so it is true only for code called from the drain itself. A network thread that
// queues an entry at the same moment still sees false.
thread_local bool inDrain = false;
AdsBannerState bannerState;

bool Verbose() {
    return Monetization::VerboseLogging();
}

void WarnDisabled() {
    Engine::Debug::LogWarning("[AdsManager]: Mobile monetization is disabled!");
}

}  // namespace

double AdsManager::Now() {
    return Engine::Time::time;
}

void AdsManager::Init(const MonetizationSettings* newSettings) {
    if (isModuleInitialized) {
        Engine::Debug::LogWarning("[AdsManager]: Module already exists!");
        return;
    }
    // Set before the handlers are filtered, because IsModuleEnabled refuses everything while this
    // is false. It also stays set when the settings are null, which is why the other methods test
    // `settings` separately.
    isModuleInitialized = true;
    isFirstAdLoaded = false;
    monetizationSettings = newSettings;
    settings = newSettings ? &newSettings->adsSettings : nullptr;
    save = SaveController::GetSaveObject<AdSave>("advertisement_forced_ad");
    if (!settings) {
        Engine::Debug::LogError("[AdsManager]: Settings don't exist!");
        return;
    }
    AD_PROVIDERS = GetProviders();

    // The very first launch gets its own delay before interstitials. The key is written right
    // away, so later launches take the other branch.
    if (Engine::PlayerPrefs::HasKey(FIRST_LAUNCH_PREFS)) {
        lastInterstitialTime = Now() + settings->interstitialStartDelay;
    } else {
        lastInterstitialTime = Now() + settings->interstitialFirstStartDelay;
        Engine::PlayerPrefs::SetInt(FIRST_LAUNCH_PREFS, 1);
    }
    AddExecutor();
    IAdsBannerState::SetCurrent(&bannerState);

    // Only handlers chosen for at least one kind of ad are linked and listed. A provider chosen
    // for all three kinds is still listed once, since the loop goes over handlers and not over
    // kinds.
    advertisingActiveModules.clear();
    for (const std::shared_ptr<AdProviderHandler>& handler : AD_PROVIDERS) {
        if (IsModuleEnabled(handler->ProviderType())) {
            handler->LinkSettings(*monetizationSettings);
            advertisingActiveModules.emplace_back(handler->ProviderType(), handler);
        }
    }
    if (Verbose()) {
        const std::pair<const char*, AdProvider> types[] = {{"Banner", settings->bannerType},
                                                            {"Interstitial", settings->interstitialType},
                                                            {"Rewarded Video", settings->rewardedVideoType}};
        for (const auto& [label, provider] : types) {
            // A selected provider without a handler is caught here. LevelPlay is an example: it
            // can be chosen in the settings, but GetProviders creates nothing for it.
            if (provider != AdProvider::Disable && !IsModuleActive(provider)) {
                Engine::Debug::LogWarning(
                    Engine::Format("[AdsManager]: {0} type ({1}) is selected, but isn't active!", label,
                                   ToString(provider)));
            }
        }
    }

    loadingTasks.clear();
    if (settings->isUMPEnabled) {
        loadingTasks.push_back(std::make_shared<UMPLoadingTask>(monetizationSettings));
    }
    if (settings->isIDFAEnabled) {
        loadingTasks.push_back(std::make_shared<IDFALoadingTask>(monetizationSettings));
    }
    // The handlers are added before the first task is started, so that even a task that finishes
    // at once moves the chain on.
    for (const std::shared_ptr<LoadingTask>& task : loadingTasks) {
        task->OnTaskCompleted.Add(&AdsManager::LoadingTaskCompleted);
    }
    if (loadingTasks.empty()) {
        InitializeModules(settings->loadAdsOnStart);
    } else {
        StartNextLoadingTask();
    }
}

void AdsManager::AddExecutor() {
    if (executor) {
        return;  // one drain a frame
    }
    Engine::GameObject* host = Initializer::GameObject();
    if (!host) {
        // No start-up object (a test scene, or a call before start-up): a kept-across-loads host of its own.
        host = Engine::GameObject::Create("[AdEventExecutor]", &Engine::SceneManager::GetPersistentScene());
    }
    executor = host->AddComponent<AdEventExecutor>();
}

// The answer of a refused request still comes through the queue, so someone must drain it.
void AdsManager::QueueRefusal(const AdvertisementCallback& callback) {
    // With no callback nobody waits for an answer, so no host object is created for it.
    if (!callback) {
        return;
    }
    AddExecutor();
    // Queued rather than called directly, so the caller's callback never runs inside its own show
    // request.
    CallEventInMainThread([callback] { callback(false); });
}

// The list must not be empty. The task is removed before it is handed over, so
// LoadingTaskCompleted sees only the tasks still to come.
void AdsManager::StartNextLoadingTask() {
    const std::shared_ptr<LoadingTask> task = loadingTasks.front();
    loadingTasks.pop_front();
    GameLoading::AddTask(task);
}

// Each finished task starts the next, and the last one queues the initialisation of the handlers.
// A failed task ends the chain: neither the remaining tasks nor the handlers are started from
// here.
void AdsManager::LoadingTaskCompleted(CompleteStatus status) {
    if (status == CompleteStatus::Failed || !isModuleInitialized) {
        return;
    }
    if (!loadingTasks.empty()) {
        StartNextLoadingTask();
        return;
    }
    // Copied now so the queued function does not have to read `settings`, which UnloadStatic sets
    // to null.
    const bool loadAds = settings->loadAdsOnStart;
    CallEventInMainThread([loadAds] { InitializeModules(loadAds); });
}

void AdsManager::InitializeModules(bool loadAds) {
    InitializeNext(0, loadAds, session);
}

// One handler after another: the next starts when the previous has answered (on the main thread).
void AdsManager::InitializeNext(std::size_t index, bool loadAds, std::uint64_t startedSession) {
    // An answer may come after UnloadStatic, when the list is empty or already belongs to a new
    // run; the index would then mean nothing.
    if (startedSession != session) {
        return;
    }
    if (index >= advertisingActiveModules.size()) {
        if (loadAds) {
            TryToLoadFirstAds();
        }
        return;
    }
    const std::shared_ptr<AdProviderHandler> handler = advertisingActiveModules[index].second;
    const std::string name = ToString(handler->ProviderType());
    Engine::Debug::Log(Engine::Format("[AdsManager]: {0} is trying to initialize!", name));
    // Failure is logged but does not stop the chain. A handler has to answer exactly once: without
    // an answer the ones after it never start, and a second answer would start them again.
    handler->InitAsync([index, loadAds, startedSession, name](bool result) {
        if (result) {
            if (Verbose()) {
                Engine::Debug::Log(Engine::Format("[AdsManager]: {0} initialized successfully.", name));
            }
        } else {
            Engine::Debug::LogError(Engine::Format("[AdsManager]: {0} failed to initialize.", name));
        }
        InitializeNext(index + 1, loadAds, startedSession);
    });
}

void AdsManager::TryToLoadFirstAds() {
    if (firstAdsRoutineStarted) {
        return;
    }
    firstAdsRoutineStarted = true;
    Engine::Debug::Log("[AdsManager]: Loading first ads..");
    loadingRoutine = Tween::InvokeRoutine(FirstAdsRoutine());
}

// Stops after INIT_ATTEMPTS_AMOUNT failed attempts: a provider that never comes up is not polled forever.
Engine::Routine AdsManager::FirstAdsRoutine() {
    // The first wait is one second, and the wait after each failed try grows by one: 1, 2, 3 s and
    // so on. The tries therefore fall at about 1, 2, 4 and 7 s, for as long as the limit allows.
    int attempts = 0;
    co_await Engine::WaitForSeconds{1.0f};
    while (!LoadFirstAds()) {
        if (attempts >= INIT_ATTEMPTS_AMOUNT) {
            co_return;
        }
        co_await Engine::WaitForSeconds{static_cast<float>(attempts + 1)};
        ++attempts;
    }
    if (Verbose()) {
        Engine::Debug::Log("[AdsManager]: First ads have loaded!");
    }
}

// False tells the routine to try again later. Nothing is requested until each selected provider is
// initialised, so one slow network holds back the ads of the others too.
bool AdsManager::LoadFirstAds() {
    if (!isModuleInitialized || !settings) {
        return false;
    }
    if (isFirstAdLoaded) {
        return true;
    }
    const AdProvider types[] = {settings->bannerType, settings->interstitialType,
                                settings->rewardedVideoType};
    for (const AdProvider provider : types) {
        if (provider != AdProvider::Disable && !IsModuleInititalized(provider)) {
            return false;
        }
    }
    // Rewarded videos are requested even when forced ads are disabled, because that flag covers
    // only interstitials and banners.
    if (settings->rewardedVideoType != AdProvider::Disable) {
        RequestRewardBasedVideo();
    }
    if (settings->interstitialType != AdProvider::Disable && IsForcedAdEnabled()) {
        RequestInterstitial();
    }
    if (settings->bannerType != AdProvider::Disable && IsForcedAdEnabled()) {
        ShowBanner();
    }
    // Means that the first requests were made, not that an ad has arrived; a failed load does not
    // bring the routine back.
    isFirstAdLoaded = true;
    return true;
}

// Uses the session of the moment of the call. Code answering an earlier request should pass the
// session it started in to the other overload, so a late answer is recognised.
void AdsManager::CallEventInMainThread(std::function<void()> callback) {
    CallEventInMainThread(session, std::move(callback));
}

void AdsManager::CallEventInMainThread(std::uint64_t requestSession, std::function<void()> callback) {
    if (!callback) {
        return;
    }
    std::lock_guard lock(queueMutex);
    // Compared under the same mutex that UnloadStatic holds while it raises the session and clears
    // the queue. An entry of the old run is therefore either cleared there or refused here.
    if (requestSession != session) {
        return;
    }
    // Tagged from the last drain, not the frame counter, which only the main thread may read.
    mainThreadEvents.push_back({std::move(callback), inDrain ? -1 : lastDrainFrame.load() + 1});
}

// Takes the first entry whose tag lies below the frame. After the drain of frame 10 a new entry is
// tagged 11; 11 < 11 fails in frame 11, so it runs in frame 12. Entries queued by a running
// callback are tagged -1 and run in the same drain, passing those that still wait.
bool AdsManager::TakeRunnableEvent(std::int64_t frame, std::function<void()>& callback) {
    std::lock_guard lock(queueMutex);
    const auto runnable = std::find_if(mainThreadEvents.begin(), mainThreadEvents.end(),
                                       [frame](const QueuedEvent& event) { return event.notBefore < frame; });
    if (runnable == mainThreadEvents.end()) {
        return false;
    }
    callback = std::move(runnable->callback);
    mainThreadEvents.erase(runnable);
    return true;
}

// The frame counter started again (a new engine run in the same process): entries tagged with the old
// count would otherwise wait for frames that come much later.
void AdsManager::RestartFrameTags() {
    std::lock_guard lock(queueMutex);
    for (QueuedEvent& event : mainThreadEvents) {
        // Lower than any frame count, so the entries can run in the drain that is just starting.
        event.notBefore = -1;
    }
}

void AdsManager::Update() {
    const std::int64_t frame = Engine::Time::frameCount;
    if (frame < lastDrainFrame) {
        RestartFrameTags();
    }
    // Updated before the callbacks run, so entries that other threads add during this drain are
    // tagged from the current frame and wait for a later one.
    lastDrainFrame = frame;
    inDrain = true;
    std::function<void()> callback;
    while (TakeRunnableEvent(frame, callback)) {
        callback();  // outside the lock: it may queue another entry
    }
    inDrain = false;
    // The show call comes first because it checks the time itself and would refuse after the
    // reset. The reset follows even when nothing was shown, so a refused attempt is repeated after
    // the normal delay and not in every frame.
    if (isModuleInitialized && settings && settings->autoShowInterstitial && lastInterstitialTime < Now()) {
        ShowInterstitial(nullptr, false);
        ResetInterstitialDelayTime();
    }
}

// Covers the monetization switch and the module flag but not null settings, so callers that read
// `settings` test it as well.
bool AdsManager::PassesGuard() {
    if (!Monetization::IsActive() || !isModuleInitialized) {
        WarnDisabled();
        return false;
    }
    return true;
}

bool AdsManager::IsModuleEnabled(AdProvider provider) {
    if (!Monetization::IsActive() || provider == AdProvider::Disable || !isModuleInitialized || !settings) {
        return false;
    }
    return provider == settings->bannerType || provider == settings->interstitialType ||
           provider == settings->rewardedVideoType;
}

// Returns a pointer the caller does not own, valid while the list holds the handler. Disable is
// never listed, so a kind of ad that is switched off simply yields null.
AdProviderHandler* AdsManager::GetAdProvider(AdProvider provider) {
    for (const auto& [key, handler] : advertisingActiveModules) {
        if (key == provider) {
            return handler.get();
        }
    }
    return nullptr;
}

// Active means that a handler is linked and listed, while IsModuleEnabled only asks whether the
// settings choose the provider.
bool AdsManager::IsModuleActive(AdProvider provider) {
    return GetAdProvider(provider) != nullptr;
}

bool AdsManager::IsModuleInititalized(AdProvider provider) {
    const AdProviderHandler* handler = GetAdProvider(provider);
    return handler && handler->IsInitialized();
}

void AdsManager::RequestInterstitial() {
    if (!PassesGuard() || !settings || !IsForcedAdEnabled()) {
        return;
    }
    AdProviderHandler* handler = GetAdProvider(settings->interstitialType);
    // An ad that is already loaded is kept and not requested a second time.
    if (!handler || !handler->IsInitialized() || handler->IsInterstitialLoaded()) {
        return;
    }
    handler->RequestInterstitial();
}

bool AdsManager::IsInterstitialLoaded() {
    if (!PassesGuard() || !settings || !IsForcedAdEnabled()) {
        return false;
    }
    AdProviderHandler* handler = GetAdProvider(settings->interstitialType);
    return handler && handler->IsInterstitialLoaded();
}

void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions) {
    // Raised before the checks, so listeners also hear of requests that are then refused.
    ShowRequested.Invoke(AdType::Interstitial);
    if (!PassesGuard() || !settings) {
        // The caller still hears "no": a game screen waiting for the answer must not wait for ever.
        QueueRefusal(callback);
        return;
    }
    interstitalCallback = std::move(callback);
    AdProviderHandler* handler = GetAdProvider(settings->interstitialType);
    // `ignoreConditions` skips the delay and the extra conditions only. The forced-ad flag, an
    // initialised handler and a loaded ad are required in either case.
    const bool allowed =
        IsForcedAdEnabled() && handler &&
        (ignoreConditions || (CheckInterstitialTime() && CheckExtraInterstitialCondition())) &&
        handler->IsInitialized() && handler->IsInterstitialLoaded();
    if (!allowed) {
        ExecuteInterstitialCallback(false);
        return;
    }
    const AdProvider provider = settings->interstitialType;
    // Captures the provider and not the handler's address, so the handler is looked up again when
    // the delay is over and no raw pointer is held meanwhile.
    ShowAfterLoadingPanel([provider] {
        if (AdProviderHandler* shown = GetAdProvider(provider)) {
            shown->ShowInterstitial(interstitalCallback);
        }
    });
}

void AdsManager::ShowAfterLoadingPanel(std::function<void()> show) {
    // At most one show is pending: a new request, of either kind, replaces one still waiting
    // behind the loading panel.
    delayTweenCase.KillActive();
    if (settings->loadingAdDuration > 0.0f) {
        SystemMessage::ShowLoadingPanel();
        SystemMessage::ChangeLoadingMessage(settings->loadingMessage);
        delayTweenCase = Tween::DelayedCall(settings->loadingAdDuration, [show = std::move(show)] {
            show();
            SystemMessage::HideLoadingPanel();
        });
    } else {
        show();
    }
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
    if (interstitalCallback) {
        // The callback is copied into the entry, so a later request that replaces the stored one
        // does not change who gets this answer.
        CallEventInMainThread([callback = interstitalCallback, result] { callback(result); });
    }
}

// Replaces the current limit instead of adding to it: 20 set at time 100 gives 120, even if the
// limit stood at 150 before.
void AdsManager::SetInterstitialDelayTime(float time) {
    lastInterstitialTime = Now() + time;
}

void AdsManager::ResetInterstitialDelayTime() {
    if (settings) {
        lastInterstitialTime = Now() + settings->interstitialShowingDelay;
    }
}

bool AdsManager::CheckInterstitialTime() {
    if (Verbose()) {
        Engine::Debug::Log(Engine::Format("[AdsManager]: Interstitial Time: {0}; Time: {1}",
                                          Engine::ToText(lastInterstitialTime), Engine::ToText(Now())));
    }
    return lastInterstitialTime < Now();
}

bool AdsManager::CheckExtraInterstitialCondition() {
    if (InterstitialConditions.empty()) {
        return true;
    }
    bool state = true;
    // Every condition has to agree, and the first refusal ends the loop, so later conditions may
    // not be called. Empty entries are skipped and count as agreement.
    for (const std::function<bool()>& condition : InterstitialConditions) {
        if (condition && !condition()) {
            state = false;
            break;
        }
    }
    if (Verbose()) {
        Engine::Debug::Log(std::string("[AdsManager]: Extra condition interstitial state: ") +
                           (state ? "True" : "False"));
    }
    return state;
}

void AdsManager::RequestRewardBasedVideo() {
    if (!PassesGuard() || !settings) {
        return;
    }
    AdProviderHandler* handler = GetAdProvider(settings->rewardedVideoType);
    if (!handler || !handler->IsInitialized() || handler->IsRewardedVideoLoaded()) {
        return;
    }
    handler->RequestRewardedVideo();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    if (!PassesGuard() || !settings) {
        return false;
    }
    AdProviderHandler* handler = GetAdProvider(settings->rewardedVideoType);
    return handler && handler->IsInitialized() && handler->IsRewardedVideoLoaded();
}

void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage) {
    ShowRequested.Invoke(AdType::RewardedVideo);
    if (!PassesGuard() || !settings) {
        // As for interstitials: the caller (a revive offer) is answered "no" instead of never.
        QueueRefusal(callback);
        return;
    }
    rewardedVideoCallback = std::move(callback);
    // Opens the way for one answer. It has to be set before the checks below, since
    // ExecuteRewardVideoCallback ignores calls while it is false.
    waitingForRewardVideoCallback = true;
    AdProviderHandler* handler = GetAdProvider(settings->rewardedVideoType);
    if (!handler || !handler->IsInitialized() || !handler->IsRewardedVideoLoaded()) {
        ExecuteRewardVideoCallback(false);
        if (showErrorMessage) {
            ShowErrorMessage();
        }
        return;
    }
    const AdProvider provider = settings->rewardedVideoType;
    ShowAfterLoadingPanel([provider] {
        if (AdProviderHandler* shown = GetAdProvider(provider)) {
            shown->ShowRewardedVideo(rewardedVideoCallback);
        }
    });
}

// Passes on only the first result of each request. If true is followed by false for the same
// video, the caller hears just true, because the flag was cleared by the first call.
void AdsManager::ExecuteRewardVideoCallback(bool result) {
    if (!rewardedVideoCallback || !waitingForRewardVideoCallback) {
        return;
    }
    CallEventInMainThread([callback = rewardedVideoCallback, result] { callback(result); });
    waitingForRewardVideoCallback = false;
    if (Verbose()) {
        Engine::Debug::Log(std::string("[AdsManager]: Reward received: ") + (result ? "True" : "False"));
    }
}

void AdsManager::ShowErrorMessage() {
    SystemMessage::ShowMessage("Network error. Please try again later", 2.5f);
}

void AdsManager::ShowBanner() {
    // `isBannerActive` remembers DisableBanner, so a later ShowBanner, such as the one in
    // LoadFirstAds, has no effect until EnableBanner is called.
    if (!PassesGuard() || !settings || !isBannerActive || !IsForcedAdEnabled()) {
        return;
    }
    AdProviderHandler* handler = GetAdProvider(settings->bannerType);
    if (handler && handler->IsInitialized()) {
        handler->ShowBanner();
    }
}

void AdsManager::HideBanner() {
    if (!PassesGuard() || !settings) {
        return;
    }
    AdProviderHandler* handler = GetAdProvider(settings->bannerType);
    if (handler && handler->IsInitialized()) {
        handler->HideBanner();
    }
}

// Does not ask for the forced-ad flag, because DisableForcedAd calls this after it has switched
// that flag off.
void AdsManager::DestroyBanner() {
    if (!PassesGuard() || !settings) {
        return;
    }
    AdProviderHandler* handler = GetAdProvider(settings->bannerType);
    if (handler && handler->IsInitialized()) {
        handler->DestroyBanner();
    }
}

void AdsManager::EnableBanner() {
    if (!PassesGuard()) {
        return;
    }
    // Must come before ShowBanner, which returns early while the flag is false.
    isBannerActive = true;
    ShowBanner();
}

void AdsManager::DisableBanner() {
    if (!PassesGuard()) {
        return;
    }
    isBannerActive = false;
    HideBanner();
}

bool AdsManager::IsForcedAdEnabled() {
    // Before Init and after UnloadStatic there is no save object, and forced ads then count as
    // enabled.
    return save ? save->IsForcedAdEnabled : true;
}

void AdsManager::DisableForcedAd() {
    // Makes repeated calls harmless: once the flag is off, neither the event nor the banner
    // removal is repeated.
    if (!save || !save->IsForcedAdEnabled) {
        return;
    }
    Engine::Debug::Log("[Ads Manager]: Banners and interstitials are disabled!");
    save->IsForcedAdEnabled = false;
    // Marked at once: otherwise the flag waits for some other change to be saved, and may be lost.
    SaveController::MarkAsSaveIsRequired();
    // Comes after the flag is cleared, because AdsBannerState reads that flag to decide whether
    // the banner's space is still reserved.
    NotchSaveArea::Refresh(true);
    ForcedAdDisabled.Invoke();
    DestroyBanner();
}

bool AdsManager::CanRequestAds() {
    // With the consent platform switched off the answer is false, which says nothing about whether
    // the user agreed.
    if (!settings || !settings->isUMPEnabled) {
        if (Verbose()) {
            Engine::Debug::LogWarning("[AdsManager]: UMP is disabled in Monetization Settings!");
        }
        return false;
    }
    return Engine::Sdk::Consent()->CanRequestAds();
}

ConsentRequirementStatus AdsManager::GetConsentStatus() {
    if (!settings || !settings->isUMPEnabled) {
        if (Verbose()) {
            Engine::Debug::LogWarning("[AdsManager]: UMP is disabled in Monetization Settings!");
        }
        return ConsentRequirementStatus::Unknown;
    }
    switch (Engine::Sdk::Consent()->Requirement()) {
        case Engine::PrivacyOptionsRequirement::NotRequired:
            return ConsentRequirementStatus::NotRequired;
        case Engine::PrivacyOptionsRequirement::Required:
            return ConsentRequirementStatus::Required;
        case Engine::PrivacyOptionsRequirement::Unknown:
            break;
    }
    return ConsentRequirementStatus::Unknown;
}

void AdsManager::ResetConsentState() {
    if (!settings || !settings->isUMPEnabled) {
        if (Verbose()) {
            Engine::Debug::LogWarning("[AdsManager]: UMP is disabled in Monetization Settings!");
        }
        return;
    }
    Engine::Sdk::Consent()->Reset();
}

void AdsManager::OnProviderInitialized(AdProvider provider) {
    AdProviderInitialized.Invoke(provider);
}

void AdsManager::OnProviderAdLoaded(AdProvider provider, AdType type) {
    AdLoaded.Invoke(provider, type);
}

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
    AdDisplayed.Invoke(provider, type);
    // The delay restarts on display and again on closing, so in the end it counts from the close.
    // With a delay of 60, an ad shown at 100 and closed at 130 moves the limit to 160 and then to
    // 190. Rewarded videos postpone interstitials too; banners do not.
    if (type != AdType::Banner) {
        ResetInterstitialDelayTime();
    }
}

void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
    AdClosed.Invoke(provider, type);
    if (type != AdType::Banner) {
        ResetInterstitialDelayTime();
    }
}

// Creates new handlers at each Init, so no initialised flag or retry count carries over from an
// earlier run.
std::vector<std::shared_ptr<AdProviderHandler>> AdsManager::GetProviders() {
    return {std::make_shared<AdDummyHandler>(AdProvider::Dummy),
            std::make_shared<AdMobHandler>(AdProvider::AdMob),
            std::make_shared<LegacyVideoAdsHandler>(AdProvider::LegacyVideoAds)};
}

void AdsManager::UnloadStatic() {
    {
        // Raising the session and emptying the queue form one step under the lock, so no thread
        // can add an old entry between the two.
        std::lock_guard lock(queueMutex);
        ++session;  // answers still on their way belong to the run that ends here
        mainThreadEvents.clear();
        lastDrainFrame = -1;
    }
    if (firstAdsRoutineStarted) {
        Tween::StopCustomRoutine(loadingRoutine);
    }
    delayTweenCase.KillActive();
    delayTweenCase.Reset();
    // Withdraws only this module's own object; a banner state that other code has set in the
    // meantime stays in place.
    if (IAdsBannerState::Current() == &bannerState) {
        IAdsBannerState::SetCurrent(nullptr);
    }
    isModuleInitialized = false;
    isFirstAdLoaded = false;
    waitingForRewardVideoCallback = false;
    firstAdsRoutineStarted = false;
    isBannerActive = true;
    monetizationSettings = nullptr;
    settings = nullptr;
    lastInterstitialTime = 0.0;
    rewardedVideoCallback = nullptr;
    interstitalCallback = nullptr;
    loadingRoutine = {};
    advertisingActiveModules.clear();
    AD_PROVIDERS.clear();
    // Listeners and conditions are dropped with the run, so they have to be added again after the
    // next start.
    ForcedAdDisabled.Clear();
    AdProviderInitialized.Clear();
    AdLoaded.Clear();
    AdDisplayed.Clear();
    AdClosed.Clear();
    AppStateChanged.Clear();
    InterstitialConditions.clear();
    save.reset();
    loadingTasks.clear();
}

}  // namespace Lumaris
