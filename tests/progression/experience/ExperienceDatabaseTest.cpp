/*
 * Checks the experience table on its own, as shipped and as part of asset loading, and then the
 * ranges of the star flight. Small tables are built from JSON and handed to FindProblem, which
 * reports the first fault by its JSON path, or nothing. The same check takes part in loading,
 * where a fault stops the load with an exception. Tests on real records register their types
 * before they load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/model/ModelLibrary.h"
#include "engine/reflect/Json.h"
#include "gameplay/characters/CharactersTypes.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/experience/ExperienceStarsFlightData.h"
#include "progression/experience/ExperienceTypes.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::Ironpact {
namespace {

// The rows are parsed but not numbered: a test that needs Level() calls Init itself. FindProblem
// works without it.
ExperienceDatabase Table(const std::string& rows) {
    ExperienceDatabase database;
    Engine::FromJson(R"({"experienceData": )" + rows + "}", database);
    return database;
}

TEST(ExperienceDatabaseTest, AFaultyTableIsNamedByItsPath) {
    struct Case {
        std::string rows;
        int highestRequiredLevel;
        // No value means that the table is accepted.
        std::optional<std::string> path;
    };
    // Paths count rows from 0, so a fault in the third row is named by /2. Equal thresholds are
    // refused like falling ones, and the first row must ask for 0. Two rows for a required level
    // of 3 are too few, which is reported against the table as a whole.
    const Case cases[] = {
        {R"([{"experienceRequired":0},{"experienceRequired":50}])", 2, std::nullopt},
        {R"([])", 1, "/experienceData"},
        {R"([{"experienceRequired":10},{"experienceRequired":50}])", 1,
         "/experienceData/0/experienceRequired"},
        {R"([{"experienceRequired":0},{"experienceRequired":50},{"experienceRequired":40}])", 1,
         "/experienceData/2/experienceRequired"},
        {R"([{"experienceRequired":0},{"experienceRequired":50},{"experienceRequired":50}])", 1,
         "/experienceData/2/experienceRequired"},
        {R"([{"experienceRequired":0},{"experienceRequired":50}])", 3, "/experienceData"},
    };
    for (const Case& c : cases) {
        const auto problem = Table(c.rows).FindProblem(c.highestRequiredLevel);
        EXPECT_EQ(problem ? std::optional<std::string>(problem->path) : std::nullopt, c.path) << c.rows;
    }
}

// Init numbers the rows from 1. Lookups outside the table go to the nearest row: level 0 gives row
// 1, and level 7 gives the last row with its 50 points.
TEST(ExperienceDatabaseTest, RowsAreNumberedAndLookedUpWithinTheTable) {
    ExperienceDatabase database = Table(R"([{"experienceRequired":0},{"experienceRequired":50}])");
    database.Init();
    EXPECT_EQ(database.GetDataForLevel(0).Level(), 1);
    EXPECT_EQ(database.GetDataForLevel(2).Level(), 2);
    EXPECT_EQ(database.GetDataForLevel(7).ExperienceRequired(), 50);
}

// The shipped table with the shipped characters and levels: twenty rows from 0, strictly rising, the
// second level after about the first two levels of the first world, every character reachable.
TEST(ExperienceDatabaseTest, TheShippedTableFitsTheShippedLevelsAndCharacters) {
    RegisterGameTypes();  // the characters' stages name their graphics templates
    // The model folder and the sprites are set up before the load, since the templates loaded
    // below refer to them.
    Engine::ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
    Lumaris::Ironpact::GameSprites::Load();
    Engine::AssetDatabase assets;
    assets.Load({"records", "templates", "levels"});
    const ExperienceDatabase& table = assets.Get<ExperienceDatabase>("experience_database");
    ASSERT_EQ(table.ExperienceData().size(), 20u);
    EXPECT_FALSE(table.FindProblem(20).has_value());
    const int firstLevelXp = 20;  // world 1, levels 1 and 2 pay 20 and 30
    const int secondLevelXp = 30;
    // Index 1 is the row for level 2. Its threshold has to lie above 20 and at most at 50, so the
    // first level alone does not reach it and the first two together do.
    EXPECT_GT(table.ExperienceData()[1].ExperienceRequired(), firstLevelXp);
    EXPECT_LE(table.ExperienceData()[1].ExperienceRequired(), firstLevelXp + secondLevelXp);
}

// The character and the table are each valid alone. The fault appears when they are compared, so
// both sets of types are registered and the whole folder is loaded.
TEST(ExperienceDatabaseTest, LoadingRejectsACharacterPastTheTable) {
    RegisterExperienceTypes();
    RegisterCharactersTypes();
    Lumaris::Ironpact::GameSprites::Load();
    Engine::AssetDatabase assets(IRONPACT_TEST_DATA "/experience/short_table");
    try {
        assets.Load({"records"});
        // FAIL records the failure and returns from the test. It does not throw by default, so the
        // catch below sees the loader's exception and not this one.
        FAIL() << "a character asks for level 6 of a table of three";
    } catch (const std::exception& error) {
        // The message has to lead to the place to edit, so the file with the path and the level
        // asked for are both looked for in it.
        EXPECT_NE(std::string(error.what()).find("short_table.json: /experienceData"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("level 6"), std::string::npos) << error.what();
    }
}

// The shipped star flight: a burst of 150-250 units in 0.25-0.35 s, then 0.5-0.7 s into the icon, each
// read a fresh pick within its range.
TEST(ExperienceDatabaseTest, TheShippedStarFlightPicksAnewWithinItsRanges) {
    RegisterExperienceTypes();
    Engine::AssetDatabase assets;
    assets.Load({"records/experience"});
    const auto& flight = assets.Get<ExperienceStarsFlightData>("experience_stars_flight");
    struct Range {
        // A pointer to the getter lets one loop call the three of them.
        float (ExperienceStarsFlightData::*pick)() const;
        float low, high;
    };
    const Range ranges[] = {{&ExperienceStarsFlightData::FirstStageDistance, 150.0f, 250.0f},
                            {&ExperienceStarsFlightData::FirstStageDuration, 0.25f, 0.35f},
                            {&ExperienceStarsFlightData::SecondStageDuration, 0.5f, 0.7f}};
    for (const Range& range : ranges) {
        // One pick is kept for comparison, and a single different value among the next twenty is
        // enough. A getter that picked once and kept the result would stay in range but fail on
        // varied.
        const float first = (flight.*range.pick)();
        bool varied = false;
        for (int i = 0; i < 20; ++i) {
            const float value = (flight.*range.pick)();
            EXPECT_GE(value, range.low);
            EXPECT_LE(value, range.high);
            varied = varied || value != first;
        }
        EXPECT_TRUE(varied) << range.low << "-" << range.high;
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
