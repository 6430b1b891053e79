/*
 * Checks how gained points turn into levels, which events follow, and what survives a restart. A
 * test loads a table of total points per level, starts the controller and then feeds it gains
 * through static calls. Points add up without a limit from the table, while the level moves by one
 * row per gain at most, so the level can lag behind the points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "progression/experience/ExperienceHook.h"
#include "tests/progression/experience/ExperienceFixture.h"

namespace Lumaris::Ironpact {
namespace {

class ExperienceControllerTest : public ExperienceFixture {
protected:
    // The events are static and the recorded callbacks capture this test object, so they are
    // cleared before it is destroyed. Left in place, they would run on a dead object in a later
    // test.
    void TearDown() override {
        ExperienceController::OnLevelIncreased.Clear();
        ExperienceController::OnExperienceGained.Clear();
    }
    // The level is read while the event runs, so the entry "level 2" also shows that the level was
    // raised before the event.
    void Record() {
        ExperienceController::OnLevelIncreased.Add(
            [this] { events.push_back("level " + std::to_string(ExperienceController::CurrentLevel())); });
        ExperienceController::OnExperienceGained.Add([this] { events.push_back("gained"); });
    }
    std::vector<std::string> events;
};

TEST_F(ExperienceControllerTest, AFirstRunStartsAtLevelOneAndSetsTheGameLoopsHook) {
    LoadTable("0, 50, 120");
    ExperienceController* experience = StartExperience();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
    EXPECT_EQ(experience->CurrentLevelData().Level(), 1);
    EXPECT_EQ(experience->NextLevelData().Level(), 2);
    EXPECT_EQ(ExperienceHook::GetXpPointsRequiredForLevel(2), 50);
    EXPECT_EQ(ExperienceHook::ExperiencePoints(), 0);
    ExperienceHook::GainXPPoints(60);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 60)
        << "the game loop's credit reaches the controller";
}

// One gain raises the level by one at most; the table's last row is the highest level, however many
// points follow (points keep counting).
TEST_F(ExperienceControllerTest, GainsRaiseTheLevelOneStepAtATimeUpToTheLastRow) {
    LoadTable("0, 50, 120");
    StartExperience();
    Record();
    struct Step {
        int gain;
        int level;
        int points;
        std::vector<std::string> events;
    };
    // Points carry over from step to step: 49 stays at level 1 and one more reaches exactly 50,
    // which is enough for level 2. A gain of 0 still raises the gained event, and the level event
    // comes before it.
    const Step steps[] = {
        {0, 1, 0, {"gained"}},
        {49, 1, 49, {"gained"}},
        {1, 2, 50, {"level 2", "gained"}},
        {200, 3, 250, {"level 3", "gained"}},
        {0, 3, 250, {"gained"}},
        {1000, 3, 1250, {"gained"}},
    };
    for (const Step& step : steps) {
        events.clear();
        ExperienceController::GainXPPoints(step.gain);
        EXPECT_EQ(ExperienceController::CurrentLevel(), step.level) << step.gain;
        EXPECT_EQ(ExperienceController::ExperiencePoints(), step.points) << step.gain;
        EXPECT_EQ(events, step.events) << step.gain;
    }
}

// 130 points pass both 50 and 120, but the first gain stops at level 2. A gain of 0 takes the next
// step to 3, and a further one stays there because 130 is below 300.
TEST_F(ExperienceControllerTest, APassedThresholdIsGainedWithTheNextGainOfAnySize) {
    LoadTable("0, 50, 120, 300");
    StartExperience();
    ExperienceController::GainXPPoints(130);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    ExperienceController::GainXPPoints(0);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
    ExperienceController::GainXPPoints(0);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
}

// Levels below 1 read the first row and levels above 3 read the last, so 4 and 99 both give 120.
TEST_F(ExperienceControllerTest, RequirementsClampToTheTable) {
    LoadTable("0, 50, 120");
    StartExperience();
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 50}, {3, 120}, {4, 120}, {99, 120}};
    for (const auto& [level, required] : cases) {
        EXPECT_EQ(ExperienceController::GetXpPointsRequiredForLevel(level), required) << level;
    }
}

// The points live in the save under "Experience"; a gain asks for no save of its own (the game
// controller saves right after it).
TEST_F(ExperienceControllerTest, TheSaveKeepsLevelAndPointsAcrossARestart) {
    LoadTable("0, 50, 120");
    StartExperience();
    ExperienceController::GainXPPoints(60);
    SaveController::Save(true, false);
    // Level and points are both stored because points alone don't settle the level: 130 points can
    // belong to level 2 or 3.
    EXPECT_EQ(StoredText("Experience"), R"({"currentLevel":2,"currentExperiencePoints":60})");
    Restart();
    // A second controller on a new object takes over the static calls, so the values below come
    // from the save and not from the first controller's fields.
    auto* holder = Engine::GameObject::Create("Again");
    auto* again = holder->AddComponent<ExperienceController>();
    again->database = Engine::RecordRef<ExperienceDatabase>("table", table_.get());
    again->Initialise();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 60);
}

}  // namespace
}  // namespace Lumaris::Ironpact
