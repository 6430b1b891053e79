/*
 * Builds a complete UI scene in code: the tween, camera and event system objects, a root canvas,
 * and a page with its widgets. The helpers at the top each create one kind of element and return
 * it, so Build can nest them and wire them together. Build sets the page's references before it
 * starts the UIController, and adds UISampleScript last, handing it the tint button and the
 * indicator. The script then drives the page from its Update.
 */
#include "presentation/ui/testscene/UISampleScene.h"

#include <memory>
#include <string>

#include "core/tween/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/ui/SlicedFilledImage.h"
#include "presentation/ui/UIController.h"
#include "presentation/ui/UIExamplePage.h"
#include "presentation/ui/testscene/UISampleScript.h"

namespace Lumaris {
namespace {

using Engine::Color;
using Engine::Vector2;

// Position and size are set after creation with the anchors left as Create made them, so size is
// the element's own size and not an offset from its parent.
Engine::RectTransform* AddRect(const std::string& name, Engine::Component* parent, Vector2 position,
                               Vector2 size) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Anchors at opposite corners of the parent with a size delta of zero make the element exactly as
// large as its parent, and it follows when the parent is resized.
Engine::RectTransform* AddStretched(const std::string& name, Engine::Component* parent) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    return rect;
}

Engine::Image* AddImage(Engine::RectTransform* rect, const Color& color) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

Engine::Text* AddText(Engine::RectTransform* rect, const std::string& content, int size) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Text lies over the graphic it labels; as a raycast target it would be hit by the pointer in
    // place of the button image below.
    text->raycastTarget = false;
    return text;
}

// A white 32 x 32 sprite with an 8-pixel darker frame, sliced by that frame.
std::shared_ptr<Engine::Sprite> FramedSprite() {
    auto texture = std::make_shared<Engine::Texture2D>(32, 32, Engine::Color32(255, 255, 255, 255));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixels 0 to 3 and 28 to 31 on either axis are darkened, so the dark band lies within
            // the 8-pixel border passed to Sprite::Create and is not stretched with the sprite's
            // middle.
            if (x < 4 || y < 4 || x >= 28 || y >= 28) {
                texture->SetPixel(x, y, Engine::Color32(150, 150, 150, 255));
            }
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, 32.0f, 32.0f), Vector2(0.5f), 100.0f,
                                  Engine::Vector4(8.0f));
}

void AddCoinSprite() {
    auto sprite = Engine::Sprite::Create(
        std::make_shared<Engine::Texture2D>(16, 16, Engine::Color32(250, 200, 40, 255)));
    // The name must match the sprite tag in the page title, which asks for "coin".
    sprite->SetName("coin");
    Engine::SpriteAtlas::Add(sprite);
}

Engine::Button* AddButton(const std::string& name, Engine::Component* parent, Vector2 position, Vector2 size,
                          const Color& color, const std::string& label) {
    Engine::RectTransform* rect = AddRect(name, parent, position, size);
    Engine::Image* image = AddImage(rect, color);
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    // The image is both the surface the pointer hits and the graphic the button tints for its
    // states.
    button->SetTargetGraphic(image);
    AddText(AddStretched("Label", rect), label, 28);
    return button;
}

void AddScrollList(Engine::Component* panel) {
    // The list shows a 140-unit window on content 420 units high, so two of the six rows fit at a
    // time. The mask on the viewport clips the others.
    Engine::RectTransform* viewport = AddRect("List", panel, Vector2(0.0f, -200.0f), Vector2(700.0f, 140.0f));
    AddImage(viewport, Color(0.1f, 0.12f, 0.2f, 1.0f));
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    // With positions taken between centres, -140 lines up the top edges: the content's top is at
    // -140 + 210 = 70, which is half the viewport's height. The list therefore opens at its first
    // row.
    Engine::RectTransform* content =
        AddRect("Content", viewport, Vector2(0.0f, -140.0f), Vector2(700.0f, 420.0f));
    for (int row = 0; row < 6; ++row) {
        // Rows are 70 units apart and 60 high, leaving gaps of 10. Row 0 is centred at 175 and row
        // 5 at 175 - 350 = -175, so the six fill the 420 units evenly.
        Engine::RectTransform* item = AddRect("Row " + std::to_string(row), content,
                                              Vector2(0.0f, 175.0f - 70.0f * row), Vector2(680.0f, 60.0f));
        AddImage(item, row % 2 == 0 ? Color(0.35f, 0.4f, 0.6f, 1.0f) : Color(0.3f, 0.34f, 0.5f, 1.0f));
        AddText(AddStretched("Label", item), "Item " + std::to_string(row + 1), 26);
    }
    auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    // Rows are no wider than the viewport, so only vertical dragging is left on.
    scroll->horizontal = false;
}

}  // namespace

void UISampleScene::Build(Engine::Scene& scene) {
    Engine::Application::SetTargetFrameRate(60);
    // With vertical sync off, the target of 60 frames per second sets the pace. UISampleScript
    // counts frames, so its steps depend on this rate: frame 40 comes after about 0.67 seconds.
    Engine::QualitySettings::SetVSyncCount(0);
    scene.CreateGameObject("Tween")->AddComponent<Tween>()->Init(256, 32, 32);
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    // The tag marks this as the main camera.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>()->backgroundColor = Color(0.05f, 0.05f, 0.05f, 1.0f);
    scene.CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
    AddCoinSprite();

    Engine::RectTransform* root = Engine::RectTransform::Create("UI", nullptr, &scene);
    root->gameObject()->AddComponent<Engine::Canvas>();
    root->gameObject()->AddComponent<Engine::CanvasScaler>();
    root->gameObject()->AddComponent<Engine::GraphicRaycaster>();

    Engine::RectTransform* pageRect = AddStretched("Sample Page", root);
    // The page has a canvas of its own inside the root canvas, and with it a raycaster of its own
    // for the graphics on it.
    pageRect->gameObject()->AddComponent<Engine::Canvas>();
    pageRect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
    Engine::Image* background =
        AddImage(AddStretched("Background", pageRect), Color(0.12f, 0.16f, 0.28f, 1.0f));
    Engine::RectTransform* panel = AddRect("Panel", pageRect, Vector2(0.0f), Vector2(900.0f, 620.0f));
    AddImage(panel, Color(0.22f, 0.27f, 0.4f, 1.0f));
    AddText(AddRect("Title", panel, Vector2(0.0f, 250.0f), Vector2(860.0f, 60.0f)),
            "Sample page  <sprite name=coin> 120", 40);

    AddImage(AddRect("Progress Track", panel, Vector2(0.0f, 160.0f), Vector2(600.0f, 50.0f)),
             Color(0.3f, 0.3f, 0.3f, 1.0f));
    // Same position and size as the track created just before it, so the track shows behind the
    // part that a fill of 0.6 leaves empty.
    auto* progress = AddRect("Progress", panel, Vector2(0.0f, 160.0f), Vector2(600.0f, 50.0f))
                         ->gameObject()
                         ->AddComponent<SlicedFilledImage>();
    progress->SetSprite(FramedSprite());
    progress->SetColor(Color(0.2f, 0.8f, 0.3f, 1.0f));
    progress->SetFillAmount(0.6f);

    Engine::Image* energy = AddImage(AddRect("Energy", panel, Vector2(0.0f, 90.0f), Vector2(600.0f, 30.0f)),
                                     Color(1.0f, 0.55f, 0.1f, 1.0f));
    energy->SetType(Engine::Image::Type::Filled);
    energy->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    energy->SetFillAmount(0.5f);

    Engine::Button* tint = AddButton("Tint Button", panel, Vector2(-150.0f, -40.0f), Vector2(260.0f, 90.0f),
                                     Color(0.2f, 0.35f, 0.9f, 1.0f), "Tint");
    Engine::Image* indicator =
        AddImage(AddRect("Indicator", panel, Vector2(150.0f, -40.0f), Vector2(90.0f, 90.0f)), Color::red);
    // The indicator only displays a state, so it takes no pointer hits.
    indicator->raycastTarget = false;
    // The click handler holds a Ref and not a raw pointer, and checks it on each click, since the
    // button's event may outlive the image.
    Engine::Ref<Engine::Image> indicatorRef(indicator);
    tint->onClick.Add([indicatorRef] {
        if (Engine::Image* live = indicatorRef.Get()) {
            // Green now exceeds red (0.85 against 0.1), which is the comparison UISampleScript
            // uses to report "green"; the image starts as plain red.
            live->SetColor(Color(0.1f, 0.85f, 0.2f, 1.0f));
        }
        Engine::Debug::Log("[UISample] button clicked");
    });
    Engine::Button* close = AddButton("Close Button", panel, Vector2(400.0f, 260.0f), Vector2(60.0f, 60.0f),
                                      Color(0.7f, 0.2f, 0.2f, 1.0f), "X");
    AddScrollList(panel);

    auto* page = pageRect->gameObject()->AddComponent<UIExamplePage>();
    // Both references are filled in before InitPages below, so the page is complete when the
    // controller sets up its pages.
    page->backgroundImage = background;
    page->closeButton = close;

    auto* controller = root->gameObject()->AddComponent<UIController>();
    controller->Init();
    controller->InitPages();

    auto* script = scene.CreateGameObject("Script")->AddComponent<UISampleScript>();
    // The script needs the button's rectangle, not the Button itself, because it taps the centre
    // of that rectangle on screen.
    script->tintButton = tint->GetComponent<Engine::RectTransform>();
    script->indicator = indicator;
}

}  // namespace Lumaris
