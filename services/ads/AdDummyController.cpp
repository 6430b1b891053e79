/*
 * Builds the test ads as plain UI objects in code and passes what the player does with them to
 * AdsManager. CreateObject builds the hidden banner and pages and stores references to them in the
 * controller; Init must follow, because it connects the buttons and places the banner. The Show
 * methods only activate an object, while closing a page reports the outcome, hides the page and
 * then announces that the ad closed. The static instance refers to the latest controller created
 * until that one is destroyed.
 */
#include "services/ads/AdDummyController.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UIExtensions.h"
#include "presentation/ui/UIUtils.h"
#include "services/ads/AdsManager.h"

namespace Lumaris {
namespace {

using Engine::Color;
using Engine::Vector2;

const Color kBannerColor(0.207f, 0.305f, 0.717f, 1.0f);
const Color kPageColor(0.211f, 0.211f, 0.321f, 1.0f);

// Positions and sizes are in canvas units. Where the two anchors differ on an axis, the size is
// added to the span between them, so 0 there means exactly as wide or as high as that span.
Engine::RectTransform* AddRect(const std::string& name, Engine::Component* parent, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Anchors on opposite corners with a zero size make the rectangle cover its parent at any
// resolution.
Engine::RectTransform* AddFilling(const std::string& name, Engine::Component* parent) {
    return AddRect(name, parent, Vector2(0.0f), Vector2(1.0f), Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
}

void AddImage(Engine::RectTransform* rect, const Color& color) {
    rect->gameObject()->AddComponent<Engine::Image>()->SetColor(color);
}

void AddLabel(Engine::RectTransform* rect, const std::string& content, int size) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetFontStyle(Engine::FontStyle::Bold);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // The label lies over its button's image, so it must not catch the touches meant for the
    // button.
    text->raycastTarget = false;
}

// The anchor is the bottom centre of the parent and the pivot is the button's middle, so `height`
// is the distance from the bottom edge to that middle. With 360 and a size of 200 the button spans
// 260 to 460.
Engine::Button* AddButton(const std::string& name, Engine::Component* parent, float height,
                          const std::string& label) {
    Engine::RectTransform* rect = AddRect(name, parent, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f),
                                          Vector2(0.5f), Vector2(0.0f, height), Vector2(600.0f, 200.0f));
    AddImage(rect, kBannerColor);
    AddLabel(AddFilling("Text", rect), label, 60);
    return rect->gameObject()->AddComponent<Engine::Button>();
}

// The title strip is as wide as the page and centred 200 units above its middle. The page starts
// hidden and appears when a Show method activates it.
Engine::RectTransform* AddPage(const std::string& name, Engine::Component* canvas, const std::string& title) {
    Engine::RectTransform* page = AddFilling(name, canvas);
    AddImage(page, kPageColor);
    AddLabel(AddRect("Title", page, Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(0.5f),
                     Vector2(0.0f, 200.0f), Vector2(0.0f, 100.0f)),
             title, 62);
    page->gameObject()->SetActive(false);
    return page;
}

}  // namespace

// Each call builds a new canvas with its own controller and makes that controller the shared
// instance. The canvas goes into the persistent scene, so loading another scene does not remove
// it.
AdDummyController* AdDummyController::CreateObject() {
    Engine::RectTransform* canvasRect = Engine::RectTransform::Create(
        "[ADS DUMMY CANVAS]", nullptr, &Engine::SceneManager::GetPersistentScene());
    Engine::GameObject* canvasObject = canvasRect->gameObject();
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::Canvas::RenderMode::ScreenSpaceOverlay;
    // A high sorting order puts the ads above canvases with a lower one.
    canvas->sortingOrder = 9999;
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1080.0f, 1920.0f);
    UIUtils::MatchSize(*scaler);
    // The raycaster is what lets the buttons on this canvas receive pointer events.
    canvasObject->AddComponent<Engine::GraphicRaycaster>();

    // Full width and 84 units high. The top placement is provisional, since Init sets the anchors
    // and pivot again from the settings.
    Engine::RectTransform* banner = AddRect("Banner", canvasRect, Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f),
                                            Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(0.0f, 84.0f));
    AddImage(banner, kBannerColor);
    AddLabel(AddFilling("Text", banner), "TEST BANNER", 30);
    banner->gameObject()->SetActive(false);

    Engine::RectTransform* interstitial = AddPage("Interstitial", canvasRect, "TEST INTERSTITIAL");
    Engine::Button* interstitialClose = AddButton("Close Button", interstitial, 360.0f, "CLOSE");
    Engine::RectTransform* rewarded = AddPage("Rewarded Video", canvasRect, "TEST REWARDED VIDEO");
    Engine::Button* rewardedClose = AddButton("Close Button", rewarded, 360.0f, "CLOSE");
    // Its middle is at 600, so it spans 500 to 700 and leaves 40 units free above the close
    // button, which ends at 460.
    Engine::Button* reward = AddButton("Get Reward Button", rewarded, 600.0f, "GET REWARD");

    // The controller sits on the canvas object itself, so destroying the canvas also destroys it
    // and leads to OnDestroy.
    auto* controller = canvasObject->AddComponent<AdDummyController>();
    controller->bannerObject = banner->gameObject();
    controller->bannerRectTransform = banner;
    controller->interstitialObject = interstitial->gameObject();
    controller->interstitialCloseButton = interstitialClose;
    controller->rewardedVideoObject = rewarded->gameObject();
    controller->rewardedVideoCloseButton = rewardedClose;
    controller->rewardedVideoRewardButton = reward;
    instance = controller;
    return controller;
}

// Needs the references that CreateObject fills in. The handlers capture this controller, which
// lives on the same canvas as the buttons.
void AdDummyController::Init(const AdsSettings& settings) {
    // Pointer down, not click: a full-screen ad answers the first touch.
    UIExtensions::AddEvent(interstitialCloseButton.Get(), Engine::EventTriggerType::PointerDown,
                           [this](Engine::PointerEventData&) { CloseInterstitial(); });
    UIExtensions::AddEvent(rewardedVideoCloseButton.Get(), Engine::EventTriggerType::PointerDown,
                           [this](Engine::PointerEventData&) { CloseRewardedVideo(); });
    UIExtensions::AddEvent(rewardedVideoRewardButton.Get(), Engine::EventTriggerType::PointerDown,
                           [this](Engine::PointerEventData&) { GetReward(); });
    if (Engine::RectTransform* rect = bannerRectTransform.Get()) {
        const bool top = settings.dummyContainer.bannerPosition == BannerPosition::Top;
        // Anchors and pivot move to the same edge, so the zero position below puts the strip flush
        // against it. For Bottom both y values are 0 and the banner grows upwards; for Top both
        // are 1 and it hangs down.
        rect->SetAnchors(Vector2(0.0f, top ? 1.0f : 0.0f), Vector2(1.0f, top ? 1.0f : 0.0f));
        rect->SetPivot(Vector2(0.5f, top ? 1.0f : 0.0f));
        rect->SetAnchoredPosition(Vector2(0.0f));
    }
}

void AdDummyController::ShowBanner() {
    if (Engine::GameObject* banner = bannerObject.Get()) {
        banner->SetActive(true);
    }
}

void AdDummyController::HideBanner() {
    if (Engine::GameObject* banner = bannerObject.Get()) {
        banner->SetActive(false);
    }
}

void AdDummyController::ShowInterstitial() {
    if (Engine::GameObject* page = interstitialObject.Get()) {
        page->SetActive(true);
    }
}

// The test interstitial has no failure path, so closing it always reports success. The callback
// runs while the page is still active, and the closed event is sent once it has been hidden.
void AdDummyController::CloseInterstitial() {
    AdsManager::ExecuteInterstitialCallback(true);
    if (Engine::GameObject* page = interstitialObject.Get()) {
        page->SetActive(false);
    }
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::Interstitial);
}

void AdDummyController::ShowRewardedVideo() {
    if (Engine::GameObject* page = rewardedVideoObject.Get()) {
        page->SetActive(true);
    }
}

// Leaving by the close button means the video was not watched, so the callback receives false and
// no reward is due. GetReward is the other way out and reports true.
void AdDummyController::CloseRewardedVideo() {
    AdsManager::ExecuteRewardVideoCallback(false);
    if (Engine::GameObject* page = rewardedVideoObject.Get()) {
        page->SetActive(false);
    }
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

// Hides the page itself instead of calling CloseRewardedVideo, which would report a second,
// negative result for the same video.
void AdDummyController::GetReward() {
    AdsManager::ExecuteRewardVideoCallback(true);
    if (Engine::GameObject* page = rewardedVideoObject.Get()) {
        page->SetActive(false);
    }
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

void AdDummyController::OnDestroy() {
    // A newer controller may already have taken over the instance; destroying an older one must
    // not clear it.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

}  // namespace Lumaris
