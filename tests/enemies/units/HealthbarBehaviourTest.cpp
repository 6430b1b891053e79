/*
 * Checks a unit's health bar: its badge, colours and fills, its fades, its placement and its
 * lifetime. The bar reads a fake health object that the tests change and then announce through
 * OnHealthChanged. Before Initialise a bar ignores changes and stays where it is; afterwards it
 * lives at the scene root, follows its unit and goes when the unit goes. Fade tests step the world
 * by amounts on either side of the fade times to catch restarts and late hides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Lumaris::Ironpact {
namespace {

class HealthbarBehaviourTest : public UnitsFixture {
protected:
    HealthbarBehaviour* InitialisedBar(bool showAlways, int level = 3, bool isSpecial = false) {
        HealthbarBehaviour* bar = SpawnBar("unit_healthbar");
        bar->Initialise(unit->transform(), &health, showAlways, bar->HealthbarOffset(), level, isSpecial);
        return bar;
    }
    // The value is written before the call, because the bar takes its new fill from the health
    // object during OnHealthChanged.
    void Hurt(HealthbarBehaviour* bar, float current) {
        health.current = current;
        bar->OnHealthChanged();
    }
    static float Alpha(const HealthbarBehaviour* bar) { return bar->healthBarCanvasGroup->alpha(); }
    // Tells whether the bar's object is active, which is separate from its opacity in Alpha.
    static bool Shown(const HealthbarBehaviour* bar) {
        return bar->HealthBarTransform()->gameObject()->activeSelf();
    }

    FakeHealth health;
};

TEST_F(HealthbarBehaviourTest, TheBadgeShowsTheLevelOrTheRoundedHealthAndTheTierPicksTheColours) {
    struct Case {
        int level;
        bool isSpecial;
        float current;
        float max;
        bool badgeShown;
        std::string text;
        float fill;
    };
    // Level -1 hides the badge and puts the health in the text, with 62.5 shown as 63. A maximum
    // of 0 gives a fill of 0 even with 5 health, so there is no division by zero.
    const std::vector<Case> cases = {
        {7, false, 30.0f, 100.0f, true, "7", 0.3f},      {1, true, 100.0f, 100.0f, true, "1", 1.0f},
        {-1, false, 62.5f, 100.0f, false, "63", 0.625f}, {-1, false, 0.0f, 0.0f, false, "0", 0.0f},
        {12, true, 5.0f, 0.0f, true, "12", 0.0f},
    };
    for (const Case& c : cases) {
        health.current = c.current;
        health.max = c.max;
        HealthbarBehaviour* bar = InitialisedBar(true, c.level, c.isSpecial);
        const std::string label = "level " + std::to_string(c.level) + " health " + std::to_string(c.current);
        EXPECT_EQ(bar->shieldImage->gameObject()->activeSelf(), c.badgeShown) << label;
        EXPECT_EQ(bar->healthText->text(), c.text) << label;
        EXPECT_FLOAT_EQ(bar->healthFillImage->fillAmount(), c.fill) << label;
        EXPECT_FLOAT_EQ(bar->maskFillImage->fillAmount(), c.fill) << label;
        EXPECT_EQ(bar->healthFillImage->color(),
                  c.isSpecial ? bar->specialHealthbarColor : bar->standartHealthbarColor)
            << label;
        EXPECT_EQ(bar->shieldImage->color(), c.isSpecial ? bar->specialShieldColor : bar->standartShieldColor)
            << label;
        EXPECT_EQ(Alpha(bar), 1.0f) << label;
    }
}

TEST_F(HealthbarBehaviourTest, AHiddenBarFadesInOnDamageAndOutAtFullHealthOnRealTime) {
    HealthbarBehaviour* bar = InitialisedBar(false, HealthbarBehaviour::HEALTH_NUMBER_LEVEL);
    world.Step();
    EXPECT_EQ(Alpha(bar), 0.0f) << "full health: invisible";
    // With game time stopped, the fades and the trail can move only if they run on unscaled time.
    Engine::Time::timeScale = 0.0f;

    Hurt(bar, 60.0f);
    EXPECT_FLOAT_EQ(bar->healthFillImage->fillAmount(), 0.6f) << "the fill drops at once";
    EXPECT_EQ(bar->healthText->text(), "60");
    world.StepSeconds(0.15);
    // Halfway through its 0.3 s, a linear trail from 1 to 0.6 would stand at 0.8; staying above
    // 0.95 proves that it eases in.
    EXPECT_GT(bar->maskFillImage->fillAmount(), 0.95f) << "the trail starts slowly";
    EXPECT_GT(Alpha(bar), 0.2f);
    EXPECT_LT(Alpha(bar), 0.5f);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bar->maskFillImage->fillAmount(), 0.6f) << "the trail caught up after 0.3 s";
    world.StepSeconds(0.2);
    EXPECT_EQ(Alpha(bar), 1.0f);
    EXPECT_TRUE(bar->IsPanelActive());

    Hurt(bar, 40.0f);
    world.Step();
    // Checked after a single frame, so a fade that started again from 0 would be caught.
    EXPECT_EQ(Alpha(bar), 1.0f) << "a second hit keeps the bar shown";

    Hurt(bar, 100.0f);
    // Returning to full health starts the fade-out, which is partly done after 0.25 s and must be
    // complete by 0.55 s.
    world.StepSeconds(0.25);
    EXPECT_GT(Alpha(bar), 0.2f);
    EXPECT_LT(Alpha(bar), 0.8f);
    world.StepSeconds(0.3);
    EXPECT_EQ(Alpha(bar), 0.0f) << "back to full: faded out";
    EXPECT_FALSE(bar->IsPanelActive());
}

TEST_F(HealthbarBehaviourTest, ChangesBeforeInitialiseAndAfterDisablingAreIgnored) {
    HealthbarBehaviour* bar = SpawnBar("unit_healthbar");
    Hurt(bar, 10.0f);
    world.StepSeconds(0.5);
    EXPECT_EQ(bar->healthFillImage->fillAmount(), 1.0f);
    EXPECT_EQ(bar->maskFillImage->fillAmount(), 1.0f);
    EXPECT_FALSE(Shown(bar)) << "still the template's hidden bar";
    EXPECT_EQ(bar->HealthBarTransform()->parent(), bar->transform());

    bar->Initialise(unit->transform(), &health, true, bar->HealthbarOffset(), 2, false);
    // Initialise reads the current health, so the 10 of 100 that was ignored above shows now.
    EXPECT_FLOAT_EQ(bar->healthFillImage->fillAmount(), 0.1f);
    EXPECT_TRUE(Shown(bar));
    EXPECT_EQ(bar->HealthBarTransform()->parent(), nullptr) << "lives at the scene root";

    bar->DisableBar();
    // A disabled bar keeps its old fill; had it listened, the fill would be 0.05.
    Hurt(bar, 5.0f);
    EXPECT_FLOAT_EQ(bar->healthFillImage->fillAmount(), 0.1f);
}

TEST_F(HealthbarBehaviourTest, DisablingTwiceFadesOnceAndEnablingCancelsAPendingHide) {
    HealthbarBehaviour* bar = InitialisedBar(true);
    bar->EnableBar();
    world.Step();
    EXPECT_EQ(Alpha(bar), 1.0f) << "enabling an enabled bar does nothing";

    bar->DisableBar();
    world.StepSeconds(0.2);
    // The second call comes 0.2 s into the fade. If it started the 0.3 s again, the bar would
    // still be active 0.12 s later, when 0.32 s have passed since the first call.
    bar->DisableBar();
    world.StepSeconds(0.12);
    EXPECT_FALSE(Shown(bar)) << "hidden 0.3 s after the first call";

    bar->EnableBar();
    EXPECT_TRUE(Shown(bar));
    world.StepSeconds(0.32);
    EXPECT_EQ(Alpha(bar), 1.0f);

    bar->DisableBar();
    world.StepSeconds(0.1);
    // Enabled again 0.1 s into the fade-out, whose hide was due 0.2 s later. The 0.5 s wait passes
    // that moment, so a hide left pending would switch the bar off.
    bar->EnableBar();
    world.StepSeconds(0.5);
    EXPECT_TRUE(Shown(bar)) << "the fade-out's hide was dropped";
    EXPECT_EQ(Alpha(bar), 1.0f);

    // No step follows, so the hide has to happen within the call itself and not through a fade.
    bar->ForceDisable();
    EXPECT_FALSE(Shown(bar));
    EXPECT_TRUE(bar->IsDisabled());
}

TEST_F(HealthbarBehaviourTest, TheBarFollowsItsUnitFacingTheCamera) {
    HealthbarBehaviour* bar = SpawnBar("unit_healthbar", {3.0f, 0.0f, 2.0f});
    // The unit is turned so that an offset or a rotation taken from it by mistake would show in
    // the checks below.
    unit->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    const Engine::Vector3 before = bar->HealthBarTransform()->position();
    bar->FollowUpdate();
    EXPECT_EQ(bar->HealthBarTransform()->position(), before) << "not initialised: left alone";

    bar->Initialise(unit->transform(), &health, true, {0.0f, 2.5f, 0.5f}, 1, false);
    unit->transform()->SetPosition({-4.0f, 0.0f, 7.0f});
    bar->FollowUpdate();
    const Engine::Vector3 position = bar->HealthBarTransform()->position();
    EXPECT_NEAR(position.x, -4.0f, 1e-5f);
    EXPECT_NEAR(position.y, 2.5f, 1e-5f);
    // The offset is added along the world axes: 7 + 0.5 = 7.5 in z with x still -4. Turned with
    // the unit, the 0.5 would have gone into x.
    EXPECT_NEAR(position.z, 7.5f, 1e-5f);
    // Two unit quaternions with a dot product of 1 are the same rotation, so the bar is parallel
    // to the camera's view and ignores the unit's turn.
    EXPECT_NEAR(glm::dot(bar->HealthBarTransform()->rotation(), camera->transform()->rotation()), 1.0f,
                1e-5f);
}

TEST_F(HealthbarBehaviourTest, TheBarGoesWithItsUnitOrOnDestroy) {
    HealthbarBehaviour* destroyed = InitialisedBar(true);
    // The reference reads as null once its object has been destroyed, which is how the test sees
    // that the detached bar is gone.
    Engine::Ref<Engine::Transform> destroyedBar = destroyed->HealthBarTransform();
    destroyed->Destroy();
    world.Step();
    EXPECT_EQ(destroyedBar.Get(), nullptr);

    InitialisedBar(true);
    Engine::Ref<Engine::Transform> orphan =
        unit->GetComponentInChildren<HealthbarBehaviour>()->HealthBarTransform();
    Engine::Destroy(unit);
    world.Step(2);  // the unit goes at the end of one frame, its bar at the end of the next
    EXPECT_EQ(orphan.Get(), nullptr) << "a detached bar does not outlive its unit";
}

// At 1280x720 through the game camera both bars are at least 60 px wide and the badge's digits at least
// 12 px tall, all on screen for a unit in the middle of the view.
TEST_F(HealthbarBehaviourTest, ShippedBarsAreReadableThroughTheGameCamera) {
    const Engine::Vector3 middleOfView{0.0f, 0.0f, 9.0f};
    for (const std::string id : {"unit_healthbar", "player_healthbar"}) {
        HealthbarBehaviour* bar = SpawnBar(id, middleOfView);
        bar->Initialise(unit->transform(), &health, true, bar->HealthbarOffset(), 5, false);
        // Places the bar over the unit before it is measured; the projection below depends on that
        // position.
        bar->FollowUpdate();
        world.Step();
        const Engine::RectTransform* backRect =
            bar->HealthBarTransform()->Find("Back")->gameObject()->GetComponent<Engine::RectTransform>();
        const Engine::Rect back = Engine::RectTransformUtility::ScreenRect(*backRect, camera);
        // Converts layout units to pixels. A back 40 units high that covers 20 px gives 0.5, so a
        // font size of 24 would be drawn 12 px tall and just pass.
        const float pixelsPerUnit = back.height / backRect->rect().height;
        EXPECT_GE(back.width, 60.0f) << id;
        EXPECT_GE(static_cast<float>(bar->healthText->fontSize()) * pixelsPerUnit, 12.0f) << id;
        EXPECT_GT(back.xMin(), 0.0f) << id;
        EXPECT_LT(back.xMax(), 1280.0f) << id;
        EXPECT_GT(back.yMin(), 0.0f) << id;
        EXPECT_LT(back.yMax(), 720.0f) << id;
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
