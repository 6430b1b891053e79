/*
 * Checks the full-screen cover that hides the game between screens, through the static Overlay
 * calls and on the panels themselves. UIController::Init picks the panel: one found in the scene,
 * or a black fade it builds itself. Show and Hide then run over the given seconds and report
 * through a callback. Two frames cover a 0.5 second fade and four cover a one second sweep.
 */
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "engine/math/Gradient.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "presentation/ui/FadeOverlayPanel.h"
#include "presentation/ui/Overlay.h"
#include "presentation/ui/SwapOverlayPanel.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

using Engine::Vector2;

namespace {

using OverlayTest = UIWorld;

// Looks at direct children and returns the first match, or null when there is none.
Engine::GameObject* ChildNamed(Engine::Transform* parent, const std::string& name) {
    for (Engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) {
            return child->gameObject();
        }
    }
    return nullptr;
}

// Before Init or after Clear there is nothing to fade, but the caller's next step waits on the callback.
TEST_F(OverlayTest, WithoutAnyPanelShowAndHideCallBackAtOnce) {
    // The panel is static state, so it is dropped explicitly rather than taken to be absent.
    Overlay::Clear();
    ASSERT_EQ(Overlay::Panel(), nullptr);
    int shown = 0;
    int hidden = 0;
    Overlay::Show(0.5f, [&shown] { ++shown; });
    Overlay::Hide(0.5f, [&hidden] { ++hidden; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    Overlay::Show(0.5f, {});  // an empty callback is no call
}

TEST_F(OverlayTest, WithoutAPanelAPlainBlackFadeIsBuilt) {
    AddController()->Init();
    Engine::GameObject* temp = ChildNamed(root->transform(), "[TEMP OVERLAY]");
    ASSERT_NE(temp, nullptr);
    auto* overlayCanvas = temp->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(overlayCanvas->overrideSorting);
    EXPECT_EQ(overlayCanvas->sortingOrder, 999);
    // The canvas stays off while nothing is covered; Show turns it on within the call, before the
    // first frame.
    EXPECT_FALSE(overlayCanvas->enabled());
    EXPECT_NE(temp->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    Engine::GameObject* cover = ChildNamed(temp->transform(), "Overlay Image");
    ASSERT_NE(cover, nullptr);
    auto* image = cover->GetComponent<Engine::Image>();
    EXPECT_EQ(image->color(), Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));

    bool covered = false;
    Overlay::Show(0.5f, [&covered] { covered = true; });
    EXPECT_TRUE(overlayCanvas->enabled());
    Step();
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    Step();
    EXPECT_TRUE(covered);
    bool uncovered = false;
    // The callback reads the canvas at the moment it runs, so this checks the order of the two
    // steps and not just the end state.
    Overlay::Hide(0.5f, [&uncovered, overlayCanvas] { uncovered = !overlayCanvas->enabled(); });
    Step(2);
    EXPECT_TRUE(uncovered);  // the canvas is off before the caller hears of it
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(OverlayTest, CoverRunsOnUnscaledTime) {
    AddController()->Init();
    bool covered = false;
    // Scaled time stands still from here, so a cover that used it would never finish. The scale is
    // global and has to go back to 1 for the tests that follow.
    Engine::Time::timeScale = 0.0f;
    Overlay::Show(0.5f, [&covered] { covered = true; });
    Step(2);
    Engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(covered);
}

TEST_F(OverlayTest, AScenePanelIsUsedAndShowsItsLoadingIndicatorOnlyWhenAsked) {
    // The panel must be in the scene before the controller's Init, which otherwise builds its own.
    Engine::RectTransform* panelRect = Engine::RectTransform::Create("Fade", root);
    panelRect->gameObject()->AddComponent<Engine::Canvas>();
    auto* panel = panelRect->gameObject()->AddComponent<FadeOverlayPanel>();
    Engine::GameObject* spinner = Engine::RectTransform::Create("Spinner", panelRect)->gameObject();
    panel->loadingObject = spinner;
    AddController()->Init();
    EXPECT_EQ(ChildNamed(root->transform(), "[TEMP OVERLAY]"), nullptr);
    EXPECT_EQ(Overlay::Panel(), panel);
    EXPECT_FALSE(spinner->activeSelf());

    Overlay::Show(0.5f, {});
    EXPECT_FALSE(spinner->activeSelf());
    Step(2);
    EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha(), 1.0f);
    // Hide, Show and Hide follow with no frame between them. The spinner reacts to Show at once,
    // and two frames later the state must be that of the last call.
    Overlay::Hide(0.5f, {});
    Overlay::Show(0.5f, {}, true);
    EXPECT_TRUE(spinner->activeSelf());
    Overlay::Hide(0.5f, {});
    Step(2);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(panelRect->gameObject()->GetComponent<Engine::Canvas>()->enabled());
}

// A 720 x 1280 phone with a 1080-wide reference is 1920 reference units high.
struct SwapCase {
    const char* name;
    // Keys are alpha first, then time from 0 to 1 along the strip.
    std::vector<Engine::GradientAlphaKey> alphaKeys;
    // The strip is stretched until its opaque band is as high as the screen: a band from 0.25 to
    // 0.75 is half the strip, so 1920 / 0.5 = 3840.
    float stripHeight;
    // Offset of the opaque band's middle from the strip's middle, in reference units. A lone
    // opaque key at 0.8 gives 0.3 * 1920 = 576.
    float centerY;
};

TEST_F(OverlayTest, SwapStripCoversTheScreenWithItsOpaqueBand) {
    const SwapCase cases[] = {
        {"no opaque key: one screen", {{0.0f, 0.0f}, {0.5f, 1.0f}}, 1920.0f, 0.0f},
        {"opaque from 0.25 to 0.75: two screens",
         {{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}},
         3840.0f,
         0.0f},
        {"one opaque key spans nothing: one screen",
         {{0.0f, 0.0f}, {1.0f, 0.8f}, {0.0f, 1.0f}},
         1920.0f,
         (0.8f - 0.5f) * 1920.0f},
    };
    // The controller is set up before any swap panel exists, so the panels below are initialised
    // by hand and stay apart from Overlay's own.
    AddController()->Init();
    for (const SwapCase& c : cases) {
        Engine::RectTransform* panelRect = Engine::RectTransform::Create("Swap", root);
        auto* panel = panelRect->gameObject()->AddComponent<SwapOverlayPanel>();
        panel->image =
            Engine::RectTransform::Create("Strip", panelRect)->gameObject()->AddComponent<Engine::RawImage>();
        panel->gradient.SetKeys({{Engine::Color::black, 0.0f}}, c.alphaKeys);
        panel->Init();
        // The width is the 1080 reference plus 10.
        EXPECT_FLOAT_EQ(panel->Size().x, 1090.0f) << c.name;
        EXPECT_FLOAT_EQ(panel->Size().y, c.stripHeight) << c.name;
        EXPECT_NEAR(panel->Center().y, c.centerY, 1e-3f) << c.name;
        EXPECT_EQ(panel->image->texture()->height(), 100) << c.name;
        // At rest the strip waits one strip height up, ready to sweep down.
        EXPECT_EQ(panel->image->rectTransform()->anchoredPosition(), Vector2(0.0f, c.stripHeight)) << c.name;
    }
}

TEST_F(OverlayTest, SwapSweepsInFromAboveAndOutBelow) {
    AddController()->Init();
    Engine::RectTransform* panelRect = Engine::RectTransform::Create("Swap", root);
    auto* panel = panelRect->gameObject()->AddComponent<SwapOverlayPanel>();
    panel->image =
        Engine::RectTransform::Create("Strip", panelRect)->gameObject()->AddComponent<Engine::RawImage>();
    // Opaque from end to end, so the strip is exactly one screen high and travels 1920 units each
    // way.
    panel->gradient.SetKeys({{Engine::Color::black, 0.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    panel->Init();
    Engine::RectTransform* strip = panel->image->rectTransform();
    bool covered = false;
    panel->Show(1.0f, [&covered] { covered = true; });
    Step(2);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 960.0f);
    Step(2);
    EXPECT_TRUE(covered);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 0.0f);
    // Hiding goes on downwards from 0 instead of returning to the top.
    panel->Hide(1.0f, {});
    Step(4);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, -1920.0f);
}

}  // namespace
}  // namespace Lumaris
