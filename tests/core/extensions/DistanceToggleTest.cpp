/*
 * Moves a player transform about and checks when DistanceToggle tells its registered objects that
 * the player came near or went away. Marker records those calls and counts how often it was looked
 * at. The toggle and the tweens keep static state, so each test initialises the toggle itself and
 * the fixture unloads both afterwards; stepping the world is what makes the zone checks run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions/DistanceToggle.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris {
namespace {

// Shows while the player is near, as the navigation arrows do.
class Marker : public IDistanceToggle {
public:
    explicit Marker(Engine::Vector3 point, bool visible = true) : point_(point), visible_(visible) {}

    bool IsShowing() const override { return showing; }
    bool IsVisible() const override {
        // Mutable, because the interface makes this query const and the count still has to change.
        ++checks;
        return visible_;
    }
    float ShowingDistance() const override { return 12.0f; }
    Engine::Vector3 DistancePointPosition() const override { return point_; }
    void PlayerEnteredZone() override {
        showing = true;
        calls.push_back("entered");
    }
    void PlayerLeavedZone() override {
        showing = false;
        calls.push_back("left");
    }

    bool showing = false;
    std::vector<std::string> calls;
    mutable int checks = 0;  // how often a zone check looked at this toggle

private:
    Engine::Vector3 point_;
    bool visible_;
};

class DistanceToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(10, 10, 10);
        player = Engine::GameObject::Create("Player")->transform();
    }
    void TearDown() override {
        // Runs while the world member is still alive, since fixture members are destroyed only
        // after TearDown.
        DistanceToggle::Unload();
        Tween::UnloadStatic();
    }

    Engine::TestWorld world;
    Engine::Transform* player = nullptr;
};

TEST_F(DistanceToggleTest, RangeIgnoresHeightAndIncludesTheEdge) {
    DistanceToggle::Initialise(player);
    // Exactly 12 away on the ground and 50 up: the limit itself still counts as near.
    const Marker edge({12.0f, 50.0f, 0.0f});
    const Marker beyond({9.0f, 0.0f, 8.0f});  // 12.04 away
    EXPECT_TRUE(DistanceToggle::IsInRange(edge));
    EXPECT_FALSE(DistanceToggle::IsInRange(beyond));
}

TEST_F(DistanceToggleTest, ZoneCallsFollowThePlayerOncePerCrossing) {
    DistanceToggle::Initialise(player);
    Marker marker({20.0f, 0.0f, 0.0f});
    Marker hidden({0.0f, 0.0f, 0.0f}, false);
    DistanceToggle::AddObject(&marker);
    DistanceToggle::AddObject(&hidden);
    EXPECT_EQ(DistanceToggle::Count(), 2);

    // Distances to the marker run 20, 10, 25 against a limit of 12, so it is entered and left once
    // each, though several frames pass at every stop. The hidden one is in range throughout.
    world.Step(2);
    player->SetPosition({10.0f, 0.0f, 0.0f});
    world.Step(3);
    player->SetPosition({-5.0f, 0.0f, 0.0f});
    world.Step(2);
    EXPECT_EQ(marker.calls, (std::vector<std::string>{"entered", "left"}));
    EXPECT_TRUE(hidden.calls.empty()) << "toggles that are not visible are skipped";

    DistanceToggle::Disable();
    // Right on top of the marker, where a running check would call it again.
    player->SetPosition({20.0f, 0.0f, 0.0f});
    world.Step(2);
    EXPECT_EQ(marker.calls.size(), 2u) << "no checks while disabled";
    DistanceToggle::RemoveObject(&marker);
    EXPECT_EQ(DistanceToggle::Count(), 1);
}

TEST_F(DistanceToggleTest, InitialisingAgainRestartsTheCheckInsteadOfAddingOne) {
    DistanceToggle::Initialise(player);
    DistanceToggle::Initialise(player);
    Marker marker({20.0f, 0.0f, 0.0f});
    DistanceToggle::AddObject(&marker);
    world.Step(4);
    // A second check left running would make this 8.
    EXPECT_EQ(marker.checks, 4) << "one check a frame";
}

}  // namespace
}  // namespace Lumaris
