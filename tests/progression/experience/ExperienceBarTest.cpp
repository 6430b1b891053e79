#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/ui/RectTransformUtility.h"
#include "tests/progression/experience/ExperienceFixture.h"

namespace Lumaris::Ironpact {
namespace {

class ExperienceBarTest : public ExperienceFixture {
protected:
    // Steps until every star has landed.
    void LandAndFill() {
        for (int frame = 0; frame < 120 && StarsInFlight() > 0; ++frame) {
            world.Step();
        }
        EXPECT_EQ(StarsInFlight(), 0u);
    }
    Engine::TestWorld& world = world_;
};

TEST_F(ExperienceBarTest, TheBarShowsTheSavedStateAtOnce) {
    LoadTable("0, 150, 400");
    StartExperience(true);
    EXPECT_EQ(LevelText(), "1");
    EXPECT_EQ(ProgressText(), "0/150");
    EXPECT_FLOAT_EQ(MainFill(), 0.0f);
}

struct GainCase {
    int gain;
    std::size_t stars;
    float backFillWhenLanded;
};

class StarsOfAGainTest : public ExperienceBarTest, public testing::WithParamInterface<GainCase> {};

// Stars fly for at most ten points; each landing pushes the white back fill its share of the way, so
// for more points than stars the back fill stops short and the main fill completes the rest. A gain
// that reaches the next level fills towards a full bar, then shows the new level's share.
TEST_P(StarsOfAGainTest, EachLandedStarPushesTheBackFillItsShare) {
    const GainCase& c = GetParam();
    LoadTable("0, 50, 120");
    StartExperience(true);
    ExperienceController::GainXPPoints(c.gain);
    EXPECT_EQ(StarsInFlight(), c.stars);
    LandAndFill();
    world.StepSeconds(ExperienceUIController::BACK_FILL_STEP_DURATION + 0.05);
    EXPECT_NEAR(BackFill(), c.backFillWhenLanded, 1e-4f);
    EXPECT_EQ(LevelText(), "1") << "the level number waits for the fill";
    world.StepSeconds(ExperienceUIController::FILL_DELAY + ExperienceUIController::FILL_DURATION + 0.1);
    const bool levelUp = c.gain >= 50;
    EXPECT_EQ(LevelText(), levelUp ? "2" : "1");
    EXPECT_NEAR(MainFill(), levelUp ? 0.0f : static_cast<float>(c.gain) / 50.0f, 1e-4f);
    EXPECT_EQ(ProgressText(), levelUp ? "0/70" : std::to_string(c.gain) + "/50");
}

INSTANTIATE_TEST_SUITE_P(Gains, StarsOfAGainTest,
                         testing::Values(GainCase{0, 1, 0.0f}, GainCase{5, 5, 0.1f}, GainCase{50, 10, 0.2f}));

TEST_F(ExperienceBarTest, TheCountShowsWholePointsOverTheSpanAsItRuns) {
    LoadTable("0, 150, 400");
    StartExperience(true);
    ExperienceController::GainXPPoints(90);
    LandAndFill();
    world.StepSeconds(ExperienceUIController::FILL_DELAY + ExperienceUIController::FILL_DURATION / 2);
    EXPECT_TRUE(std::regex_match(ProgressText(), std::regex("[0-9]+/150"))) << ProgressText();
    EXPECT_NE(ProgressText(), "90/150") << "still counting";
    world.StepSeconds(ExperienceUIController::FILL_DURATION);
    EXPECT_EQ(ProgressText(), "90/150");
    EXPECT_NEAR(MainFill(), 0.6f, 1e-4f);
}

// Past the table's last row the level spans nothing: an empty bar and the points past the last
// threshold over 0.
TEST_F(ExperienceBarTest, PastTheTableTheBarIsEmpty) {
    LoadTable("0, 50, 120");
    StartExperience(true);
    ExperienceController::GainXPPoints(60);
    ExperienceController::GainXPPoints(70);
    LandAndFill();
    world.StepSeconds(2.0);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(ProgressText(), "10/0");
    EXPECT_FLOAT_EQ(MainFill(), 0.0f);
}

// A second gain while stars fly joins one flight; only its completion runs, once, when the last of all
// stars has landed.
TEST_F(ExperienceBarTest, OverlappingGainsCompleteOnce) {
    LoadTable("0, 50, 120");
    StartExperience(true);
    int firstDone = 0;
    int secondDone = 0;
    ExperienceController::SetExperiencePoints(5);
    bar_->PlayXpGainedAnimation(5, Engine::Vector3(0.0f), [&] { ++firstDone; });
    world.StepSeconds(0.2);
    ExperienceController::SetExperiencePoints(10);
    bar_->PlayXpGainedAnimation(5, Engine::Vector3(0.0f), [&] { ++secondDone; });
    EXPECT_EQ(StarsInFlight(), 10u);
    LandAndFill();
    world.StepSeconds(3.0);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

// The stars start where the character is on the screen, in the holder's own units.
TEST_F(ExperienceBarTest, StarsStartAtTheScreenPointInHolderUnits) {
    LoadTable("0, 50, 120");
    StartExperience(true);
    auto* holder = bar_->starsManager->starsHolder.Get();
    holder->SetSizeDelta({1000.0f, 2000.0f});
    holder->transform()->SetLocalScale(Engine::Vector3(0.5f));  // a canvas scaled to half size
    const Engine::Vector2 screenCentre =
        Engine::RectTransformUtility::WorldToScreenPoint(nullptr, holder->transform()->position());
    const Engine::Vector2 point =
        bar_->starsManager->HolderPointOfScreen(screenCentre + Engine::Vector2(50, -20));
    EXPECT_NEAR(point.x, 100.0f, 1e-3f);
    EXPECT_NEAR(point.y, -40.0f, 1e-3f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
