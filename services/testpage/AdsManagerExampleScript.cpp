/*
 * Runs a test page on which buttons call the ads manager and results come back as log lines or
 * short messages. Awake wires the page's own buttons and registers a log sink, Start writes the
 * configured providers into the titles, and OnDestroy removes the sink. A log line travels in two
 * stages: the sink puts it in a queue under a mutex, then Update takes the whole queue, moves it
 * into the display list and redraws the text.
 */
#include "services/testpage/AdsManagerExampleScript.h"

#include "core/loading/GameLoading.h"
#include "engine/platform/Debug.h"
#include "presentation/ui/SystemMessage.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"

namespace Lumaris {
namespace {

// An unset or dead reference is skipped without an error, so a page built with only some of its
// buttons still wakes up.
void Wire(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (Engine::Button* live = button.Get()) {
        live->onClick.Add(std::move(action));
    }
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

void Title(const Engine::Ref<Engine::Text>& text, const char* format, AdProvider provider) {
    if (Engine::Text* live = text.Get()) {
        live->SetText(Engine::Format(format, ToString(provider)));
    }
}

// Buttons of an ad type whose provider is Disable are made non-interactable, not hidden; any other
// provider enables them.
void EnableButtons(const std::vector<Engine::Ref<Engine::Button>>& buttons, AdProvider provider) {
    for (const Engine::Ref<Engine::Button>& button : buttons) {
        if (Engine::Button* live = button.Get()) {
            live->SetInteractable(provider != AdProvider::Disable);
        }
    }
}

}  // namespace

void AdsManagerExampleScript::Awake() {
    saveArea.Init();
    Wire(logOpenButton, [this] { SetActive(logPanelObject, true); });
    Wire(logCloseButton, [this] { SetActive(logPanelObject, false); });
    Wire(umpResetButton, [this] { OnUMPResetButtonClicked(); });
    Wire(umpStatusButton, [this] { OnUMPStatusButtonClicked(); });
    Wire(umpRequirementButton, [this] { OnUMPRequirementButtonClicked(); });
    const bool levelPlay = AdsManager::IsModuleActive(AdProvider::LevelPlay);
    SetActive(levelPlayObject, levelPlay);
    if (levelPlay) {
        Wire(levelPlayTestSuiteButton, [] {});
    }
    // The sink captures this, so it must be removed by the stored id before the page is gone;
    // OnDestroy does that.
    sinkId = Engine::Debug::AddSink([this](const Engine::LogEntry& entry) { Log(entry.message); });
}

void AdsManagerExampleScript::Start() {
    // With monetization off or no settings, the titles, buttons and log are left as they were, but
    // the loading screen is still told it may hide.
    if (Monetization::IsActive() && AdsManager::Settings()) {
        settings = AdsManager::Settings();
        {
            // Lines queued since Awake are thrown away so that the page starts with an empty log.
            // The lock is needed because the sink is already live.
            std::lock_guard lock(pendingMutex);
            pendingLines.clear();
        }
        lines.clear();
        ShowLogLines();
        Title(bannerTitleText, "Banner ({0})", settings->bannerType);
        Title(interstitialTitleText, "Interstitial ({0})", settings->interstitialType);
        Title(rewardVideoTitleText, "Rewarded Video ({0})", settings->rewardedVideoType);
        EnableButtons(bannerButtons, settings->bannerType);
        EnableButtons(interstitialButtons, settings->interstitialType);
        EnableButtons(rewardVideoButtons, settings->rewardedVideoType);
    }
    GameLoading::MarkAsReadyToHide();
}

void AdsManagerExampleScript::Log(const std::string& message) {
    std::lock_guard lock(pendingMutex);
    pendingLines.push_back(message);
    // The queue is capped on its own because nothing drains it between two updates: the 201st
    // waiting line pushes out the oldest.
    if (pendingLines.size() > MAX_LOG_LINES) {
        pendingLines.erase(pendingLines.begin());
    }
}

void AdsManagerExampleScript::Update() {
    std::vector<std::string> arrived;
    {
        std::lock_guard lock(pendingMutex);
        // Swapping holds the lock only for an exchange of buffers, so the text is built without
        // making logging threads wait.
        arrived.swap(pendingLines);
    }
    if (arrived.empty()) {
        return;
    }
    for (std::string& line : arrived) {
        // Arrivals come oldest first and each goes to the front: A then B on top of C gives B, A,
        // C.
        lines.push_front(std::move(line));
    }
    // The back holds the oldest lines. With 200 shown and 3 arrived, the list grows to 203 and
    // loses the last 3.
    while (lines.size() > MAX_LOG_LINES) {
        lines.pop_back();
    }
    ShowLogLines();
}

void AdsManagerExampleScript::ShowLogLines() {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    if (Engine::Text* live = logText.Get()) {
        live->SetText(text);
    }
}

void AdsManagerExampleScript::OnDestroy() {
    Engine::Debug::RemoveSink(sinkId);
}

void AdsManagerExampleScript::ShowBannerButton() {
    AdsManager::ShowBanner();
}

void AdsManagerExampleScript::HideBannerButton() {
    AdsManager::HideBanner();
}

void AdsManagerExampleScript::DestroyBannerButton() {
    AdsManager::DestroyBanner();
}

void AdsManagerExampleScript::InterstitialStatusButton() {
    const std::string status =
        std::string("Interstitial ") + (AdsManager::IsInterstitialLoaded() ? "is loaded" : "isn't loaded");
    SystemMessage::ShowMessage(status, 5.0f);
    Engine::Debug::Log("[AdsManager]: " + status);
}

void AdsManagerExampleScript::RequestInterstitialButton() {
    AdsManager::RequestInterstitial();
}

void AdsManagerExampleScript::ShowInterstitialButton() {
    // The callback captures nothing from the page, so it stays valid even if it runs after the
    // page is destroyed.
    AdsManager::ShowInterstitial(
        [](bool shown) {
            Engine::Debug::Log(std::string("[AdsManager]: Interstitial ") + (shown ? "is" : "isn't") +
                               " displayed!");
        },
        true);
}

void AdsManagerExampleScript::RewardedVideoStatusButton() {
    const std::string status =
        std::string("RV ") + (AdsManager::IsRewardBasedVideoLoaded() ? "is loaded" : "isn't loaded");
    SystemMessage::ShowMessage(status, 5.0f);
    Engine::Debug::Log("[AdsManager]: " + status);
}

void AdsManagerExampleScript::RequestRewardedVideoButton() {
    AdsManager::RequestRewardBasedVideo();
}

void AdsManagerExampleScript::ShowRewardedVideoButton() {
    AdsManager::ShowRewardBasedVideo(
        [](bool rewarded) {
            Engine::Debug::Log(rewarded ? "[AdsManager]: Reward is received"
                                        : "[AdsManager]: Reward isn't received");
        },
        true);
}

void AdsManagerExampleScript::OnUMPResetButtonClicked() {
    AdsManager::ResetConsentState();
}

void AdsManagerExampleScript::OnUMPStatusButtonClicked() {
    const std::string status = ToString(AdsManager::GetConsentStatus());
    Engine::Debug::Log(Engine::Format("UMP Status: {0}", status));
    SystemMessage::ShowMessage(status, 5.0f);
}

void AdsManagerExampleScript::OnUMPRequirementButtonClicked() {
    const std::string requirement = AdsManager::CanRequestAds() ? "Personalized" : "Non-personalized";
    Engine::Debug::Log(Engine::Format("UMP Requirement: {0}", requirement));
    SystemMessage::ShowMessage(requirement, 5.0f);
}

}  // namespace Lumaris
