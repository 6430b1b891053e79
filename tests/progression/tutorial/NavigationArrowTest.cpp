/*
 * Registers line arrows from a character to a target and checks their geometry, their fading and
 * the moment they leave the controller's list. An arrow's two line points are in its own space,
 * with the line running along local z, while its transform stands at the character and turns
 * towards the target. Most changes show only after a world step, so the tests step first and then
 * read. Disabling has two stages: the arrow leaves the list on the next late update, but its
 * object stays active until the fade is over.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "progression/tutorial/NavigationArrowController.h"
#include "progression/tutorial/TutorialFixture.h"

namespace Lumaris::Ironpact {
namespace {

class NavigationArrowTest : public TutorialFixture {
protected:
    // The controller is started first because it sets up the pool that line arrows come from. The
    // character is left at its starting place, the origin, which the expected lengths rely on.
    NavigationArrowTest() {
        StartController();
        character = Engine::GameObject::Create("Character")->transform();
    }

    // Point 1 is the far end of the line, in the arrow's local space; the transform brings it into
    // the world so that it can be compared with real positions.
    Engine::Vector3 WorldEnd(const LineNavigationArrowCase& arrow) const {
        return arrow.ArrowTransform()->TransformPoint(arrow.LinePositions()[1]);
    }

    Engine::Transform* character = nullptr;
};

TEST_F(NavigationArrowTest, ATargetTenUnitsAwayGetsAnEightUnitLineFadedInToHalf) {
    auto arrow = NavigationArrowController::RegisterLineArrow(character, {0.0f, 0.0f, 10.0f});
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->ArrowTransform()->parent(), nullptr);
    EXPECT_TRUE(arrow->ArrowTransform()->gameObject()->activeSelf());
    EXPECT_EQ(arrow->LinePositions()[0], Engine::Vector3(0.0f, 1.0f, 0.0f));
    // The target is 10 away and the line stops 2 short, so its end is at z = 8. Both points are
    // raised by 1 on y.
    EXPECT_EQ(arrow->LinePositions()[1], Engine::Vector3(0.0f, 1.0f, 8.0f));
    EXPECT_EQ(arrow->ArrowLineRenderer()->GetPosition(1), Engine::Vector3(0.0f, 1.0f, 8.0f));
    EXPECT_FLOAT_EQ(arrow->Alpha(), 0.0f);
    world_.StepSeconds(0.2);
    EXPECT_GT(arrow->Alpha(), 0.0f);
    EXPECT_LT(arrow->Alpha(), 0.5f);
    // The two waits add up to 0.45 s. The fade is still under way at 0.2 s and has to be over by
    // now, resting at 0.5 and not at full opacity.
    world_.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(arrow->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(arrow->ArrowLineRenderer()->propertyBlock().GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
}

// The line stops two units short of its target and never points back past the character.
TEST_F(NavigationArrowTest, TheLineStopsShortOfTheTargetAndVanishesNearIt) {
    struct Case {
        float distance;
        float length;
    };
    for (const Case& c :
         {Case{10.0f, 8.0f}, Case{2.5f, 0.5f}, Case{2.0f, 0.0f}, Case{1.0f, 0.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        auto arrow = NavigationArrowController::RegisterLineArrow(character, {c.distance, 0.0f, 0.0f});
        world_.Step();
        // The target lies on x but the length is read on z, because the arrow turns to face it. At
        // 2.5 the line is 2.5 - 2 = 0.5 long; at 1 the difference would be -1 and is held at 0.
        EXPECT_FLOAT_EQ(arrow->LinePositions()[1].z, c.length);
        EXPECT_GE(arrow->ArrowTransform()->InverseTransformPoint(WorldEnd(*arrow)).z, 0.0f);
        arrow->DisableArrow();
    }
}

TEST_F(NavigationArrowTest, ComingNearTheTargetFadesTheLineOutAndLeavingFadesItBack) {
    auto arrow = NavigationArrowController::RegisterLineArrow(character, {0.0f, 0.0f, 12.0f});
    world_.StepSeconds(0.5);
    struct Step {
        // Tells which call to make: true for PlayerEnteredZone, false for PlayerLeavedZone.
        bool entered;
        float alpha;
        // The value expected from IsVisible, which runs opposite to the line: it is true inside
        // the zone, where alpha goes to 0, and false outside, where alpha returns to 0.5.
        bool visible;
    };
    for (const Step& step : {Step{true, 0.0f, true}, Step{false, 0.5f, false}, Step{true, 0.0f, true}}) {
        SCOPED_TRACE(step.entered ? "entered" : "left");
        if (step.entered) {
            arrow->PlayerEnteredZone();
        } else {
            arrow->PlayerLeavedZone();
        }
        // Read before any time passes, so the flag has to flip within the call while the alpha
        // still needs the wait below.
        EXPECT_EQ(arrow->IsVisible(), step.visible);
        world_.StepSeconds(0.45);
        EXPECT_FLOAT_EQ(arrow->Alpha(), step.alpha);
    }
}

TEST_F(NavigationArrowTest, ADisabledArrowLeavesTheListOnTheNextLateUpdateAndDisablingAgainDoesNothing) {
    auto arrow = NavigationArrowController::RegisterLineArrow(character, {0.0f, 0.0f, 10.0f});
    auto other = NavigationArrowController::RegisterLineArrow(character, {5.0f, 0.0f, 0.0f});
    world_.StepSeconds(0.5);
    EXPECT_EQ(DistanceToggle::Count(), 2);
    arrow->DisableArrow();
    EXPECT_TRUE(arrow->IsTargetReached());
    EXPECT_FALSE(arrow->IsShowing());
    // The distance toggle is released at once, yet the list still holds both arrows until the
    // world steps.
    EXPECT_EQ(DistanceToggle::Count(), 1);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 2);
    world_.Step();
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
    EXPECT_EQ(NavigationArrowController::ActiveArrows().front(), other);

    arrow->DisableArrow();
    world_.StepSeconds(0.2);
    EXPECT_GT(arrow->Alpha(), 0.0f) << "a second disable does not restart the fade";
    EXPECT_TRUE(arrow->ArrowTransform()->gameObject()->activeSelf());
    // The arrow has been off the list since the step above, but its object is released only when
    // alpha reaches 0; releasing it earlier would cut the fade short.
    world_.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(arrow->Alpha(), 0.0f);
    EXPECT_FALSE(arrow->ArrowTransform()->gameObject()->activeSelf()) << "back in the pool once faded";
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
}

TEST_F(NavigationArrowTest, AFixedArrowFollowsItsMovingTargetFromTheMovingCharacter) {
    Engine::Transform* enemy = Engine::GameObject::Create("Enemy")->transform();
    enemy->SetPosition({0.0f, 0.0f, 10.0f});
    auto arrow = NavigationArrowController::RegisterLineArrow(character, enemy->position());
    arrow->FixArrowToTarget(enemy);
    struct Step {
        Engine::Vector3 characterAt;
        Engine::Vector3 enemyAt;
    };
    // In the first step the target is 10 away in direction (0.6, 0, 0.8), so the line covers 8 and
    // ends at (4.8, 1, 6.4) once raised by 1. The next two distances are 6 and 13, giving lengths
    // of 4 and 11.
    for (const Step& step :
         {Step{{0, 0, 0}, {6, 0, 8}}, Step{{1, 0, 1}, {-5, 0, 1}}, Step{{1, 0, 1}, {1, 0, 14}}}) {
        character->SetPosition(step.characterAt);
        enemy->SetPosition(step.enemyAt);
        world_.Step();
        EXPECT_EQ(arrow->TargetPosition(), step.enemyAt);
        EXPECT_EQ(arrow->ArrowTransform()->position(), step.characterAt);
        const float distance = glm::length(step.enemyAt - step.characterAt);
        const Engine::Vector3 end = WorldEnd(*arrow);
        const Engine::Vector3 along =
            step.characterAt + glm::normalize(step.enemyAt - step.characterAt) * (distance - 2.0f);
        // Compared within a small tolerance because the end point passes through a rotation and a
        // normalised direction, which both round.
        EXPECT_LT(glm::length(end - (along + Engine::Vector3(0, 1, 0))), 1e-3f);
    }
    arrow->UnfixArrow();
    enemy->SetPosition({9.0f, 0.0f, 9.0f});
    world_.Step();
    // Once unfixed, the arrow keeps the last position it followed, (1, 0, 14), although the enemy
    // has moved on to (9, 0, 9).
    EXPECT_EQ(arrow->TargetPosition(), Engine::Vector3(1, 0, 14));
}

}  // namespace
}  // namespace Lumaris::Ironpact
