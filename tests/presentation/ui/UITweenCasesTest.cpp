/*
 * Checks tween operations by reading the moving property before the first frame and after later
 * ones, against values that can be worked out by hand. Most operations share a table: a row starts
 * its tween on a new image and returns a reader, and one loop steps all rows alike. Shaking,
 * fading and the colour component have their own tests, because they need a bound instead of fixed
 * values, a stopped clock with callbacks, or a start that waits for the object to become active.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UIWorld.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "presentation/tween/ColorTweenBehavior.h"
#include "presentation/tween/GraphicTweenCases.h"
#include "presentation/tween/ImageTweenCases.h"
#include "presentation/tween/RectTransformTweenCases.h"
#include "presentation/tween/TextTweenCases.h"
#include "presentation/tween/UIFadeAnimation.h"
#include "presentation/tween/UITweenCases.h"

namespace Lumaris {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// One operation over 1 s, linear, on a fresh image object: the reader must give `values` after 0 to 4
// quarter-second frames.
struct UICase {
    std::string name;
    // Starts the operation and returns the reader. The reader refers to the live component and not
    // to a copy, so the component must exist for as long as the loop reads it.
    std::function<std::function<float()>(Engine::Image&)> start;
    std::vector<float> values;
};

constexpr auto kPass = UpdateMethod::PerFrame;

const std::vector<UICase>& Cases() {
    static const std::vector<UICase> cases = {
        {"graphic colour",
         [](Engine::Image& image) {
             // Red is the one channel with the target 0, so it falls from 1 by 0.25 a frame.
             GraphicTweenCases::DOColor(&image, Color(0.0f, 1.0f, 1.0f, 1.0f), 1.0f);
             return [&image] { return image.color().r; };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"graphic fade",
         [](Engine::Image& image) {
             GraphicTweenCases::DOFade(&image, 0.0f, 1.0f);
             return [&image] { return image.color().a; };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"image fill",
         [](Engine::Image& image) {
             ImageTweenCases::DOFillAmount(&image, 0.0f, 1.0f);
             return [&image] { return image.fillAmount(); };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"canvas group fade",
         [](Engine::Image& image) {
             auto* group = image.gameObject()->AddComponent<Engine::CanvasGroup>();
             UITweenCases::DOFade(group, 0.0f, 1.0f);
             return [group] { return group->alpha(); };
         },
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {"preferred height",
         [](Engine::Image& image) {
             auto* element = image.gameObject()->AddComponent<Engine::LayoutElement>();
             element->SetPreferredHeight(100.0f);
             // The way from 100 to 300 is 200, so each frame adds 50.
             UITweenCases::DOPreferredHeight(element, 300.0f, 1.0f);
             return [element] { return element->preferredHeight(); };
         },
         {100.0f, 150.0f, 200.0f, 250.0f, 300.0f}},
        {"anchored position of a graphic",
         [](Engine::Image& image) {
             RectTransformTweenCases::DOAnchoredPosition(&image, Vector2(40.0f, 0.0f), 1.0f, 0.0f, false,
                                                         kPass);
             return [&image] { return image.rectTransform()->anchoredPosition().x; };
         },
         {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}},
        {"3D anchored position",
         [](Engine::Image& image) {
             // This overload has to move z, which the two-dimensional position does not have: 8 /
             // 4 gives 2 a frame.
             RectTransformTweenCases::DOAnchoredPosition(image.rectTransform(), Vector3(0.0f, 0.0f, 8.0f),
                                                         1.0f, 0.0f, false, kPass);
             return [&image] { return image.rectTransform()->anchoredPosition3D().z; };
         },
         {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}},
        {"size scale from the size at the call",
         [](Engine::Image& image) {
             image.rectTransform()->SetSizeDelta(Vector2(100.0f));
             // The factor is applied once, to the size at the call: 100 * 2 = 200 is the end, so
             // each frame adds 25. Scaling the current size again in each frame would not give
             // even steps.
             RectTransformTweenCases::DOSizeScale(&image, 2.0f, 1.0f, 0.0f, false, kPass);
             return [&image] { return image.rectTransform()->sizeDelta().y; };
         },
         {100.0f, 125.0f, 150.0f, 175.0f, 200.0f}},
        {"vertical offset follows the curve at the raw state",
         [](Engine::Image& image) {
             // y = start + (result.y * curve(state) - start) * eased state, with start 0 and result 10.
             RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(
                 image.rectTransform(), Vector2(0.0f, 10.0f),
                 Engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 1.0f), 1.0f, 0.0f, false, kPass);
             // The curve falls from 2 to 1, so after one frame it gives 1.75 and y is 10 * 1.75 *
             // 0.25 = 4.375. At the end the curve is 1, which is why y lands on 10.
             return [&image] { return image.rectTransform()->anchoredPosition().y; };
         },
         {0.0f, 10.0f * 1.75f * 0.25f, 10.0f * 1.5f * 0.5f, 10.0f * 1.25f * 0.75f, 10.0f}},
        {"UI text font size truncates",
         [](Engine::Image& image) {
             auto* text = RectTransform::Create("Label", &image)->gameObject()->AddComponent<Engine::Text>();
             text->SetFontSize(10);
             // One frame adds 3 * 0.25, and 10.75 is cut to 10 where rounding would give 11. The
             // next values are 11.5 and 12.25, cut to 11 and 12.
             TextTweenCases::DOFontSize(text, 13, 1.0f);
             return [text] { return static_cast<float>(text->fontSize()); };
         },
         {10.0f, 10.0f, 11.0f, 12.0f, 13.0f}},
    };
    return cases;
}

using UITweenCasesTest = UIWorld;

TEST_F(UITweenCasesTest, EachOperationEasesToItsExactEnd) {
    for (const UICase& c : Cases()) {
        auto* image = RectTransform::Create(c.name, root)->gameObject()->AddComponent<Engine::Image>();
        const std::function<float()> read = c.start(*image);
        for (std::size_t frame = 0; frame < c.values.size(); ++frame) {
            // The first read comes before any Step, so a tween that moved its value on being
            // created would fail here. The row's name goes into the message, as all rows share
            // this line.
            EXPECT_NEAR(read(), c.values[frame], 1e-4f) << c.name << " after frame " << frame;
            Step();
        }
    }
}

TEST_F(UITweenCasesTest, ShakeEndsWhereItBegan) {
    RectTransform* rect = RectTransform::Create("Shaken", root);
    rect->SetAnchoredPosition(Vector2(5.0f, 7.0f));
    RectTransformTweenCases::DOAnchoredPositionShake(rect, 3.0f, 1.0f, 0.0f, false, kPass);
    Step(2);
    // The shake weakens as time runs out: after 0.5 s of 1 s at most half of the strength 3 is
    // left, so the distance may be up to 1.5. The test sets no direction, so it can check only a
    // bound.
    EXPECT_LE(glm::distance(rect->anchoredPosition(), Vector2(5.0f, 7.0f)), 3.0f * 0.5f + 1e-4f);
    Step(2);
    // Compared exactly: the last frame must restore the start position and not just come close to
    // it.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5.0f, 7.0f));
}

TEST_F(UITweenCasesTest, FadeAnimationAddsAGroupAndRunsWhilePaused) {
    Engine::GameObject* panel = RectTransform::Create("Panel", root)->gameObject();
    // The panel has no CanvasGroup yet, so the constructor must add one. The lines below read
    // through it, hence the ASSERT.
    UIFadeAnimation fade(panel);
    ASSERT_NE(panel->GetComponent<Engine::CanvasGroup>(), nullptr);
    bool shown = false;
    // At scale 0 scaled time stands still, so the fade can finish only by running on unscaled
    // time. The two steps make up its 0.5 s.
    Engine::Time::timeScale = 0.0f;
    fade.Show(0.5f, 0.0f, false, [&shown] { shown = true; });
    // Show sets the alpha to 0 within the call, before any frame has run.
    EXPECT_EQ(fade.CanvasGroup()->alpha(), 0.0f);
    Step(2);
    // The scale is static, so it is put back by hand.
    Engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(shown);
    EXPECT_EQ(fade.CanvasGroup()->alpha(), 1.0f);
    int hidden = 0;
    // With true as the third argument the 0.4 s are skipped: no Step follows, and yet the alpha is
    // 0 and the callback has run once.
    fade.Hide(0.4f, 0.0f, true, [&hidden] { ++hidden; });
    EXPECT_EQ(fade.CanvasGroup()->alpha(), 0.0f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UITweenCasesTest, ColorBehaviourPlaysFromItsTargetBackToTheColourAtCreation) {
    Engine::GameObject* object = RectTransform::Create("Glow", root)->gameObject();
    // An inactive object holds back the start of the behaviour, so its type and target are in
    // place when SetActive(true) lets it run. The image is made white before the behaviour is
    // added, as that colour is the one it returns to.
    object->SetActive(false);
    object->AddComponent<Engine::Image>()->SetColor(Color::white);
    auto* behaviour = object->AddComponent<ColorTweenBehavior>();
    behaviour->type = TweenTargetType::From;
    behaviour->target = Color::black;
    object->SetActive(true);
    auto* image = object->GetComponent<Engine::Image>();
    // A tween of type From jumps to its target on starting, before the first frame.
    EXPECT_EQ(image->color(), Color::black);
    Step(2);
    // The test sets no duration and relies on a default of 1 s, so two frames are half the way
    // from black to white.
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    Step(2);
    EXPECT_EQ(image->color(), Color::white);
}

}  // namespace
}  // namespace Lumaris
