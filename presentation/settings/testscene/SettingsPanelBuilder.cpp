/*
 * Assembles a working settings page in code. Small helpers create a rect, add an image or lay out
 * one list row, and Build strings them together: camera and event system, canvas, open button,
 * page, rows, then the UIController. The order matters: the open button and the page are built
 * inactive, given their parts and references and only then switched on, so their scripts wake with
 * everything set. The returned Panel holds plain pointers to components that live on the scene's
 * objects.
 */
#include "presentation/settings/testscene/SettingsPanelBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {
namespace {

using Engine::Vector2;

std::shared_ptr<Engine::Sprite> SolidSprite(const Engine::Color32& color) {
    return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4, color));
}

// Position and size are relative to the anchors: where both anchors are equal the size delta is
// the size itself, and where they are stretched it is added to the parent's span.
Engine::RectTransform* AddRect(const std::string& name, Engine::Component* parent, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 position, Vector2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::Image* AddImage(Engine::RectTransform* rect, const Engine::Color& color) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

// A row of the list at `index` from the top: a button whose state shows in a square in its middle. The
// object stays inactive so the caller sets the element's fields before it wakes.
template <typename T>
T* AddElement(const std::string& name, Engine::Component* content, int index, float width = 0.0f) {
    // Rows hang from the content's top edge and y is the middle of the row: index 0 gives -45,
    // index 4 gives -405.
    const float y = -SettingsPanelBuilder::ELEMENT_HEIGHT * (static_cast<float>(index) + 0.5f);
    // A positive width gives a fixed-width element centred on its parent. The default 0 pins both
    // sides instead, so the zero size delta makes the row as wide as its parent.
    const Vector2 anchorMin = width > 0.0f ? Vector2(0.5f, 1.0f) : Vector2(0.0f, 1.0f);
    const Vector2 anchorMax = width > 0.0f ? Vector2(0.5f, 1.0f) : Vector2(1.0f, 1.0f);
    Engine::RectTransform* row = AddRect(name, content, anchorMin, anchorMax, {0.0f, y},
                                         {width, SettingsPanelBuilder::ELEMENT_HEIGHT});
    row->gameObject()->SetActive(false);
    const float size = SettingsPanelBuilder::BUTTON_SIZE;
    Engine::RectTransform* square =
        AddRect("State", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    Engine::Image* state = AddImage(square, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    state->SetSprite(SettingsPanelBuilder::OnSprite());
    row->gameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(state);
    return row->gameObject()->AddComponent<T>();
}

// Lies over the whole row and, through the size delta of 8 on stretched anchors, is 8 units larger
// each way: a 90 high row gets a 98 high highlight. It starts both inactive and fully transparent,
// so both must change before it shows.
Engine::Image* AddHighlight(Engine::Component* row) {
    Engine::RectTransform* rect =
        AddRect("Selection", row, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {8.0f, 8.0f});
    Engine::Image* image = AddImage(rect, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    image->raycastTarget = false;
    rect->gameObject()->SetActive(false);
    return image;
}

template <typename Toggle>
Toggle* AddToggle(const std::string& name, Engine::Component* content, int index) {
    auto* toggle = AddElement<Toggle>(name, content, index);
    // Looked up before the highlight is added, while the state square's image is the only one
    // placed in the row. The row is still inactive, hence the true to include inactive objects.
    toggle->imageRef = toggle->template GetComponentInChildren<Engine::Image>(true);
    toggle->selectionImage = AddHighlight(toggle);
    toggle->activeSprite = SettingsPanelBuilder::OnSprite();
    toggle->disableSprite = SettingsPanelBuilder::OffSprite();
    return toggle;
}

SettingsSoundToggleButton* AddSoundToggle(const std::string& name, Engine::Component* content, int index,
                                          bool universal, AudioType type) {
    auto* toggle = AddToggle<SettingsSoundToggleButton>(name, content, index);
    toggle->universal = universal;
    toggle->type = type;
    return toggle;
}

// The privacy and terms buttons side by side in one row.
void AddLinkGroup(SettingsPanelBuilder::Panel& panel, Engine::Component* content, int index) {
    const float y = -SettingsPanelBuilder::ELEMENT_HEIGHT * (static_cast<float>(index) + 0.5f);
    Engine::RectTransform* row = AddRect("Links", content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, y},
                                         {0.0f, SettingsPanelBuilder::ELEMENT_HEIGHT});
    panel.linkGroup = row->gameObject()->AddComponent<SettingsElementsGroup>();
    const float width = SettingsPanelBuilder::ELEMENT_HEIGHT * 1.5f;
    // Both buttons are made at index 0 and so land on the same spot; the positions below move them
    // apart.
    panel.privacyButton = AddElement<SettingsPrivacyButton>("Privacy", row, 0, width);
    panel.termsButton = AddElement<SettingsTermsButton>("Terms", row, 0, width);
    // Setting the position replaces x and y together, so the y of -45 from AddElement is given
    // again, with x at -67.5 and 67.5. The 135 wide buttons then meet without overlapping.
    const float middle = -SettingsPanelBuilder::ELEMENT_HEIGHT * 0.5f;
    panel.privacyButton->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-width * 0.5f, middle});
    panel.termsButton->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({width * 0.5f, middle});
}

}  // namespace

// Made on the first call and shared afterwards, so the toggles use one sprite object; the static
// keeps it alive until the program ends.
std::shared_ptr<Engine::Sprite> SettingsPanelBuilder::OnSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite = SolidSprite({40, 200, 60, 255});
    return sprite;
}

std::shared_ptr<Engine::Sprite> SettingsPanelBuilder::OffSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite = SolidSprite({220, 40, 40, 255});
    return sprite;
}

SettingsPanelBuilder::Panel SettingsPanelBuilder::Build(Engine::Scene& scene, const std::string& linkUrl) {
    Panel panel;
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    scene.CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();

    Engine::RectTransform* root = Engine::RectTransform::Create("Canvas", nullptr, &scene);
    root->gameObject()->AddComponent<Engine::Canvas>();
    root->gameObject()->AddComponent<Engine::CanvasScaler>();
    root->gameObject()->AddComponent<Engine::GraphicRaycaster>();

    Engine::RectTransform* open =
        AddRect("Open Settings", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 80.0f}, {120.0f, 80.0f});
    open->gameObject()->SetActive(false);
    AddImage(open, Engine::Color(0.3f, 0.4f, 0.9f, 1.0f));
    open->gameObject()->AddComponent<Engine::Button>();
    panel.openButton = open->gameObject()->AddComponent<SettingsPanelButton>();
    open->gameObject()->SetActive(true);

    Engine::RectTransform* page =
        AddRect("Settings", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The page stays off until its references are set. The elements under it cannot wake before
    // then either, even once they are switched on themselves.
    page->gameObject()->SetActive(false);
    auto* pageCanvas = page->gameObject()->AddComponent<Engine::Canvas>();
    pageCanvas->sortingOrder = 1;
    page->gameObject()->AddComponent<Engine::GraphicRaycaster>();

    Engine::RectTransform* background =
        AddRect("Background", page, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Created before the panel, so it is drawn behind it: later siblings draw on top.
    Engine::Image* backgroundImage = AddImage(background, Engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    Engine::RectTransform* panelRect =
        AddRect("Panel", page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 400.0f});
    AddImage(panelRect, Engine::Color(0.18f, 0.2f, 0.24f, 1.0f));
    // Stretched over the panel but CONTENT_PADDING less in height: 400 - 40 = 360 to begin with,
    // and it follows when the panel is resized.
    Engine::RectTransform* content =
        AddRect("Content", panelRect, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -CONTENT_PADDING});
    Engine::RectTransform* close =
        AddRect("Close", panelRect, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f}, {40.0f, 40.0f});
    AddImage(close, Engine::Color(0.7f, 0.7f, 0.7f, 1.0f));
    auto* closeButton = close->gameObject()->AddComponent<Engine::Button>();

    // The first and third toggles both carry AudioType::Sound; only the universal flag tells them
    // apart.
    panel.universalToggle = AddSoundToggle("All Audio", content, 0, true, AudioType::Sound);
    panel.musicToggle = AddSoundToggle("Music", content, 1, false, AudioType::Music);
    panel.soundToggle = AddSoundToggle("Sound", content, 2, false, AudioType::Sound);
    panel.hapticToggle = AddToggle<SettingsHapticToggleButton>("Vibration", content, 3);
    panel.linkButton = AddElement<SettingsLinkButton>("Help", content, 4);
    AddLinkGroup(panel, content, 5);  // last, so that the panel only loses its bottom row when it is hidden
    panel.linkButton->url = linkUrl;
    // Undoes the SetActive(false) of AddElement now that the fields are filled. The row that holds
    // the two links was never switched off, so it is not in the list.
    for (Engine::Component* element : std::initializer_list<Engine::Component*>{
             panel.universalToggle, panel.musicToggle, panel.soundToggle, panel.hapticToggle,
             panel.privacyButton, panel.termsButton, panel.linkButton}) {
        element->gameObject()->SetActive(true);
    }

    panel.settings = page->gameObject()->AddComponent<UISettings>();
    panel.settings->backgroundImage = backgroundImage;
    panel.settings->panelRectTransform = panelRect;
    panel.settings->contentRectTransform = content;
    panel.settings->closeButton = closeButton;
    panel.gamepad = page->gameObject()->AddComponent<GamepadUISettings>();
    page->gameObject()->SetActive(true);

    // Comes last, so the finished page is already under the canvas when InitPages runs.
    panel.controller = root->gameObject()->AddComponent<UIController>();
    panel.controller->Init();
    panel.controller->InitPages();
    return panel;
}

}  // namespace Lumaris
