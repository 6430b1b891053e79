/*
 * Declares the test page: the references it needs from the scene, the public handlers that buttons
 * call and the private log buffers. The references must be set before Awake, because that is when
 * the log and consent buttons get their actions. Incoming lines sit in pendingLines until Update
 * moves them to the deque that is drawn.
 */
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/ui/NotchSaveArea.h"
#include "services/ads/AdsSettings.h"

namespace Lumaris {

// A developer page that drives the ads manager by buttons and shows the log on screen, newest first.
class AdsManagerExampleScript : public Engine::Behaviour {
public:
    // Applied twice, once to the waiting lines and once to the displayed ones.
    static constexpr std::size_t MAX_LOG_LINES = 200;

    Engine::Vector2 scrollView{0.0f};
    NotchSaveArea saveArea;
    Engine::Ref<Engine::GameObject> logPanelObject;
    Engine::Ref<Engine::Button> logOpenButton;
    Engine::Ref<Engine::Button> logCloseButton;
    Engine::Ref<Engine::Text> logText;
    Engine::Ref<Engine::GameObject> umpPanelObject;
    Engine::Ref<Engine::Button> umpResetButton;
    Engine::Ref<Engine::Button> umpStatusButton;
    Engine::Ref<Engine::Button> umpRequirementButton;
    Engine::Ref<Engine::GameObject> levelPlayObject;
    Engine::Ref<Engine::Button> levelPlayTestSuiteButton;
    Engine::Ref<Engine::Text> bannerTitleText;
    std::vector<Engine::Ref<Engine::Button>> bannerButtons;
    Engine::Ref<Engine::Text> interstitialTitleText;
    std::vector<Engine::Ref<Engine::Button>> interstitialButtons;
    Engine::Ref<Engine::Text> rewardVideoTitleText;
    std::vector<Engine::Ref<Engine::Button>> rewardVideoButtons;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The handlers from here to ShowRewardedVideoButton aren't wired in Awake; whoever builds the
    // page attaches them to its buttons.
    void ShowBannerButton();
    void HideBannerButton();
    void DestroyBannerButton();
    void InterstitialStatusButton();
    void RequestInterstitialButton();
    void ShowInterstitialButton();
    void RewardedVideoStatusButton();
    void RequestRewardedVideoButton();
    void ShowRewardedVideoButton();
    void OnUMPResetButtonClicked();
    void OnUMPStatusButtonClicked();
    void OnUMPRequirementButtonClicked();

    // Any thread: the log calls it under its own lock, so it only queues the line.
    void Log(const std::string& message);

private:
    void ShowLogLines();

    const AdsSettings* settings = nullptr;
    // Returned by AddSink in Awake and needed by OnDestroy to remove the same sink.
    int sinkId = 0;
    // Guards pendingLines alone. The displayed lines need no lock as long as only Start and Update
    // touch them.
    std::mutex pendingMutex;
    std::vector<std::string> pendingLines;
    std::deque<std::string> lines;  // newest first
};

}  // namespace Lumaris
