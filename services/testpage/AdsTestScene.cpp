/*
 * Builds the ads test page in code. Build starts the modules and the tween object, adds a camera
 * and an event system, then assembles the canvas under a root that is switched off while the page
 * component gets its references. Small helpers create the rects, texts, buttons and columns, and a
 * column hands back its title and buttons so that they can be given to both the page and the tap
 * script. The root is activated after the page's last reference is set, and the loading step comes
 * last of all.
 */
#include "services/testpage/AdsTestScene.h"

#include <string>

#include "core/init/InitModule.h"
#include "core/loading/GameLoading.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/testpage/AdsManagerExampleScript.h"
#include "services/testpage/AdsTestScript.h"

namespace Lumaris {
namespace {

using Engine::Color;
using Engine::Vector2;

const Color kBackground(0.07f, 0.08f, 0.11f, 1.0f);
const Color kPanel(0.13f, 0.15f, 0.2f, 1.0f);
const Color kButton(0.26f, 0.31f, 0.42f, 1.0f);
const Color kTitle(0.95f, 0.62f, 0.2f, 1.0f);
const Color kText(0.92f, 0.94f, 0.97f, 1.0f);

// A missing database and a missing record end the same way: one error in the log, no component,
// and Build carries on.
void StartModule(const char* id) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    InitModule* module = database ? database->Find<InitModule>(id) : nullptr;
    if (!module) {
        Engine::Debug::LogError(Engine::Format("[AdsTestScene] no start-up module '{0}'", id));
        return;
    }
    module->CreateComponent();
}

Engine::RectTransform* AddRect(const std::string& name, Engine::Component* parent, Vector2 position,
                               Vector2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::Text* AddText(Engine::RectTransform* rect, const std::string& content, int size, const Color& color,
                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Labels must not catch the pointer, or they could take the press meant for the button they
    // lie on.
    text->raycastTarget = false;
    return text;
}

// The object's name comes from the label, so 'RV Status' becomes 'RV Status Button'.
Engine::Button* AddButton(const std::string& label, Engine::Component* parent, Vector2 position,
                          std::function<void()> action) {
    Engine::RectTransform* rect = AddRect(label + " Button", parent, position, Vector2(340.0f, 58.0f));
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(kButton);
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    button->onClick.Add(std::move(action));
    Engine::RectTransform* labelRect = Engine::RectTransform::Create("Label", rect);
    labelRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    labelRect->SetSizeDelta(Vector2(0.0f));
    AddText(labelRect, label, 26, kText);
    return button;
}

// The buttons keep the order in which they were listed; Build relies on that when it picks them by
// index.
struct Column {
    Engine::Text* title;
    std::vector<Engine::Ref<Engine::Button>> buttons;
};

// Stacks the buttons downward from y 150 in steps of 70, so three land at 150, 80 and 10; at 58
// high they leave gaps of 12.
Column AddColumn(Engine::Component* panel, float x, const std::string& title,
                 const std::vector<std::pair<std::string, std::function<void()>>>& buttons) {
    Column column{AddText(AddRect(title + " Title", panel, Vector2(x, 215.0f), Vector2(400.0f, 50.0f)), title,
                          30, kTitle),
                  {}};
    float y = 150.0f;
    for (const auto& [label, action] : buttons) {
        column.buttons.emplace_back(AddButton(label, panel, Vector2(x, y), action));
        y -= 70.0f;
    }
    return column;
}

}  // namespace

void AdsTestScene::Build(Engine::Scene& scene) {
    Engine::Application::SetTargetFrameRate(60);
    Engine::QualitySettings::SetVSyncCount(0);
    // The page asks the ads manager about its modules as soon as it wakes, so the start-up modules
    // are created before any of the UI.
    StartModule("save_module");
    scene.CreateGameObject("Tween")->AddComponent<Tween>()->Init(256, 32, 32);
    StartModule("initializer_module");
    StartModule("monetization_module");

    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>()->backgroundColor = kBackground;
    scene.CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();

    Engine::RectTransform* root = Engine::RectTransform::Create("Ads Test Page", nullptr, &scene);
    root->gameObject()->AddComponent<Engine::Canvas>();
    auto* scaler = root->gameObject()->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280.0f, 720.0f);
    scaler->matchWidthOrHeight = 1.0f;
    root->gameObject()->AddComponent<Engine::GraphicRaycaster>();
    Engine::RectTransform* panel = Engine::RectTransform::Create("Safe Panel", root);
    panel->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    panel->SetSizeDelta(Vector2(0.0f));

    root->gameObject()->SetActive(false);  // references first, then the page wakes up
    auto* page = root->gameObject()->AddComponent<AdsManagerExampleScript>();
    // Awake initialises the save area, so the panel has to be on its list by then.
    page->saveArea.safePanels.emplace_back(panel);
    // Columns stand 420 apart and their titles are 400 wide, which leaves 20 between neighbours.
    // The actions hold the raw page pointer, so the buttons mustn't outlive the page; both belong
    // to the same root.
    Column banner = AddColumn(panel, -420.0f, "Banner",
                              {{"Show Banner", [page] { page->ShowBannerButton(); }},
                               {"Hide Banner", [page] { page->HideBannerButton(); }},
                               {"Destroy Banner", [page] { page->DestroyBannerButton(); }}});
    Column interstitial = AddColumn(panel, 0.0f, "Interstitial",
                                    {{"Interstitial Status", [page] { page->InterstitialStatusButton(); }},
                                     {"Request Interstitial", [page] { page->RequestInterstitialButton(); }},
                                     {"Show Interstitial", [page] { page->ShowInterstitialButton(); }}});
    Column rewarded = AddColumn(panel, 420.0f, "Rewarded Video",
                                {{"RV Status", [page] { page->RewardedVideoStatusButton(); }},
                                 {"Request RV", [page] { page->RequestRewardedVideoButton(); }},
                                 {"Show RV", [page] { page->ShowRewardedVideoButton(); }}});
    page->bannerTitleText = banner.title;
    page->bannerButtons = banner.buttons;
    page->interstitialTitleText = interstitial.title;
    // Copied, not moved: the tap script below still needs this list.
    page->interstitialButtons = interstitial.buttons;
    page->rewardVideoTitleText = rewarded.title;
    page->rewardVideoButtons = rewarded.buttons;

    Engine::RectTransform* ump = AddRect("UMP Panel", panel, Vector2(0.0f, -70.0f), Vector2(1240.0f, 70.0f));
    page->umpPanelObject = ump->gameObject();
    // The action is empty here because the page's Awake adds the real one to the same button.
    page->umpResetButton = AddButton("UMP Reset", ump, Vector2(-420.0f, 0.0f), [] {});
    page->umpStatusButton = AddButton("UMP Status", ump, Vector2(0.0f, 0.0f), [] {});
    page->umpRequirementButton = AddButton("UMP Requirement", ump, Vector2(420.0f, 0.0f), [] {});
    // Awake shows or hides this whole object, its button included, depending on whether the
    // LevelPlay module is active.
    Engine::RectTransform* levelPlay =
        AddRect("LevelPlay", panel, Vector2(0.0f, 280.0f), Vector2(340.0f, 58.0f));
    page->levelPlayObject = levelPlay->gameObject();
    page->levelPlayTestSuiteButton = AddButton("Test Suite", levelPlay, Vector2(0.0f), [] {});

    // The log buttons are children of the outer panel, not of the log panel, so 'Open Log' can
    // still be reached while the log is hidden.
    page->logOpenButton = AddButton("Open Log", panel, Vector2(-450.0f, 280.0f), [] {});
    page->logCloseButton = AddButton("Close Log", panel, Vector2(450.0f, 280.0f), [] {});
    Engine::RectTransform* logPanel =
        AddRect("Log Panel", panel, Vector2(0.0f, -220.0f), Vector2(1240.0f, 180.0f));
    logPanel->gameObject()->AddComponent<Engine::Image>()->SetColor(kPanel);
    page->logPanelObject = logPanel->gameObject();
    Engine::RectTransform* logRect = AddRect("Log Text", logPanel, Vector2(0.0f), Vector2(1200.0f, 164.0f));
    // Aligned to the top so that the newest line, which comes first, stays in view when the text
    // is longer than the panel.
    page->logText = AddText(logRect, "", 20, kText, Engine::TextAnchor::UpperLeft);
    // From here the page runs; a button reference assigned after this line would miss the wiring
    // in Awake.
    root->gameObject()->SetActive(true);

    auto* script = scene.CreateGameObject("Script")->AddComponent<AdsTestScript>();
    // Index 2 is the third entry in the column, 'Show Interstitial', and 0 below is its status
    // button. Reordering a column's list changes what gets tapped.
    script->showInterstitial = interstitial.buttons[2]->GetComponent<Engine::RectTransform>();
    script->showRewarded = rewarded.buttons[2]->GetComponent<Engine::RectTransform>();
    script->interstitialStatus = interstitial.buttons[0]->GetComponent<Engine::RectTransform>();

    GameLoading::SimpleLoad();
}

}  // namespace Lumaris
