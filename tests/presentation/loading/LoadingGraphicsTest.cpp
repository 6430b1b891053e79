/*
 * Follows a loading screen from its first text to its own removal, driven only by the static
 * loading events. A progress event changes the message, and the finished event hides the message
 * and bar and starts a fade of the background. The fade needs the tween component made in the
 * set-up, and frames last 0.1 s.
 */
#include <gtest/gtest.h>

#include "core/loading/GameLoading.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "presentation/loading/LoadingGraphics.h"

namespace Lumaris {
namespace {

class LoadingGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(50, 10, 10);
        Engine::RectTransform* root = Engine::RectTransform::Create("Loading Screen");
        screen = root->gameObject();
        // The screen stays inactive while its parts are linked, so the component first becomes
        // active with its fields filled in.
        screen->SetActive(false);
        graphics = screen->AddComponent<LoadingGraphics>();
        graphics->canvasScaler = screen->AddComponent<Engine::CanvasScaler>();
        graphics->loadingText =
            Engine::RectTransform::Create("Text", root)->gameObject()->AddComponent<Engine::Text>();
        graphics->backgroundImage = Child("Background", root);
        graphics->backgroundLoadingImage = Child("Bar", root);
        graphics->backgroundFillImage = Child("Fill", root);
        screen->SetActive(true);
    }
    // The loading events and the tween outlive a single test because they are static, so both are
    // unloaded here, while the world still exists.
    void TearDown() override {
        GameLoading::UnloadStatic();
        Tween::UnloadStatic();
    }
    static Engine::Image* Child(const char* name, Engine::RectTransform* parent) {
        return Engine::RectTransform::Create(name, parent)->gameObject()->AddComponent<Engine::Image>();
    }

    Engine::TestWorld world{0.1f};
    // This reference turns false once the object is destroyed, which the last check relies on; the
    // plain graphics pointer gives no such sign.
    Engine::Ref<Engine::GameObject> screen;
    LoadingGraphics* graphics = nullptr;
};

TEST_F(LoadingGraphicsTest, ShowsTheSequencesMessageButNotItsState) {
    EXPECT_EQ(graphics->loadingText->text(), "Loading..");
    GameLoading::OnLoading.Invoke(1.0f, "Signing in");
    EXPECT_EQ(graphics->loadingText->text(), "Signing in");
    screen->SetActive(false);
    GameLoading::OnLoading.Invoke(1.0f, "Ignored");
    EXPECT_EQ(graphics->loadingText->text(), "Signing in") << "a disabled screen no longer listens";
}

// The game shows through the fading background, so "Done" goes at once with the bar, never over it.
TEST_F(LoadingGraphicsTest, HidesTheMessageAndBarAtOnceThenFadesInUnscaledTimeAndRemovesItself) {
    Engine::Time::timeScale = 0.0f;
    GameLoading::OnLoading.Invoke(4.0f, "Done");
    GameLoading::OnLoadingFinished.Invoke();
    // The list type is spelled out because text and images have different pointer types, from
    // which a bare braced list could not be deduced.
    for (const Engine::Graphic* part : std::initializer_list<const Engine::Graphic*>{
             graphics->loadingText.Get(), graphics->backgroundLoadingImage.Get(),
             graphics->backgroundFillImage.Get()}) {
        EXPECT_FALSE(part->gameObject()->activeSelf()) << part->gameObject()->name();
    }
    // Three frames make 0.3 s, half of the fade; the four below bring the total to 0.7 s, past its
    // end.
    world.Step(3);
    EXPECT_NEAR(graphics->backgroundImage->color().a, 0.5f, 0.01f)
        << "halfway through 0.6 s with time stopped";
    world.Step(4);
    EXPECT_FALSE(screen) << "destroyed once the background has faded";
}

}  // namespace
}  // namespace Lumaris
