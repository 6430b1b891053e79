/*
 * Loads JSON records from the test asset folder into an AssetDatabase and checks typed lookup,
 * references between records and the exact text of load errors. The record types come from
 * TestTypes.h and have to be registered before a load, which the fixture does in SetUp. Good data
 * is read with LoadAll, and the broken files are then loaded on top of it one at a time through
 * LoadError. Several tests also pin down that a load is all or nothing: when it throws, the
 * records it brought are gone and the earlier ones remain.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/assets/ObjectTemplate.h"

namespace {

using namespace AssetsTest;

class AssetDatabaseTest : public testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }

    // The message of the JsonError that loading `file` raises after the good records are in.
    std::string LoadError(const std::string& file) {
        // Each call starts from a fresh database, so one bad file can't influence the next. The
        // good records go in first because some bad files clash with them or refer to them, such
        // as the duplicate "world_1".
        Engine::AssetDatabase database(kAssetRoot);
        database.LoadAll();
        // Taken after LoadAll, so the check in the handler compares against the good records
        // alone.
        const std::size_t before = database.recordCount();
        try {
            database.Load({file});
        } catch (const Engine::JsonError& error) {
            EXPECT_EQ(database.recordCount(), before) << "a failed load keeps nothing";
            return error.what();
        }
        // The failure is recorded without leaving the function, because the fatal gtest macros
        // can't be used where a value is returned. The empty string then also fails the caller's
        // message comparison.
        ADD_FAILURE() << "no error loading " << file;
        return {};
    }
};

TEST_F(AssetDatabaseTest, LoadsTypedRecordsWithDefaultsAndReferences) {
    Engine::AssetDatabase database(kAssetRoot);
    database.LoadAll();

    const World& world = database.Get<World>("world_1");
    // The size checks are fatal because the lines after them index into the vectors.
    ASSERT_EQ(world.levels.size(), 2u);
    EXPECT_EQ(world.levels[0].healSpawnPercent, 0.5f) << "a member the file lacks keeps its default";
    EXPECT_EQ(world.levels[1].healSpawnPercent, 0.25f);
    const auto& enemies = world.levels[0].rooms[0].enemies;
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0].position, Engine::Vector3(1, 0, 2));
    EXPECT_EQ(enemies[1].type, EnemyType::Sniper);
    EXPECT_TRUE(enemies[1].isElite);

    const auto& levels = database.Get<LevelsDatabase>("levels");
    ASSERT_EQ(levels.worlds.size(), 2u);
    // Comparing addresses shows that the reference leads to the record the database itself holds,
    // not to an equal copy.
    EXPECT_EQ(levels.worlds[1].Get(), &database.Get<World>("world_2"));
    EXPECT_EQ(database.SourceOf("levels"), "assets/records/database.json");
}

TEST_F(AssetDatabaseTest, PolymorphicRecordsAreFoundThroughTheirBase) {
    Engine::AssetDatabase database(kAssetRoot);
    database.LoadAll();
    const auto& settings = database.Get<InitSettings>("init_settings");
    // An empty reference still takes up its place in the list: three entries are expected although
    // the middle one points to nothing.
    ASSERT_EQ(settings.modules.size(), 3u);
    EXPECT_EQ(settings.modules[0]->ModuleName(), "Save Controller");
    EXPECT_FALSE(settings.modules[1]);
    EXPECT_EQ(settings.modules[2]->ModuleName(), "Haptic");
    // Save modules are registered with InitModule as their base, so the lookup goes through the
    // base type. The cast to a reference throws std::bad_cast if the record is of another class,
    // which fails the test.
    const auto& save = dynamic_cast<const SaveModule&>(database.Get<InitModule>("save_module"));
    EXPECT_EQ(save.autoSaveDelay, 45.0f);
    EXPECT_TRUE(save.cleanSaveStart);
    // Two rather than three, since this counts the loaded records that derive from InitModule and
    // not the entries of the settings list.
    EXPECT_EQ(database.GetAll<InitModule>().size(), 2u);
}

TEST_F(AssetDatabaseTest, LookupErrorsNameTheIdAndTypes) {
    Engine::AssetDatabase database(kAssetRoot);
    database.LoadAll();
    // Find answers null both for an id of another type and for an unknown id. Get throws in both
    // cases, so its error text is where the two can be told apart.
    EXPECT_EQ(database.Find<World>("levels"), nullptr);
    EXPECT_EQ(database.Find<World>("nothing"), nullptr);
    try {
        database.Get<World>("save_module");
        // Reached only if Get returned normally; without it a missing exception would let the test
        // pass.
        FAIL();
    } catch (const Engine::AssetError& error) {
        EXPECT_STREQ(
            error.what(),
            "record \"save_module\" (assets/records/init.json) is a TestSaveModule, not a TestWorld");
    }
    EXPECT_THROW(database.Get<World>("nothing"), Engine::AssetError);
}

struct BadFile {
    const char* file;
    const char* message;
};

// Joins the fixture's registration and LoadError with a gtest parameter, so every row of the table
// below runs as a test of its own.
class BadRecordFiles : public AssetDatabaseTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadRecordFiles, FailWithFileJsonPathAndProblem) {
    // LoadError returns a std::string, so this compares the characters and not the pointers. The
    // whole message must match, including the file, the path within it and the wording.
    EXPECT_EQ(LoadError(GetParam().file), GetParam().message);
}

// The middle part of each message is a JSON Pointer to the faulty value, with list positions
// counted from 0: "/worlds/1" is the second world. A slash inside a key is written "~1", so
// "Needle~1Tip" stands for the key "Needle/Tip". Some messages list the known type names, so
// registering another type in TestTypes.h means updating those rows.
INSTANTIATE_TEST_SUITE_P(
    AssetDatabase, BadRecordFiles,
    testing::Values(
        BadFile{"bad/unknown_field.json", "assets/bad/unknown_field.json: /levels/0/xpAmout: unknown field"},
        BadFile{"bad/wrong_type.json",
                "assets/bad/wrong_type.json: /levels/2/rooms/0/enemies/3/type: expected an integer, got a "
                "string"},
        BadFile{"bad/dangling.json", "assets/bad/dangling.json: /worlds/1: no record with id \"world_9\""},
        BadFile{
            "bad/wrong_reference_type.json",
            "assets/bad/wrong_reference_type.json: /worlds/0: record \"save_module\" is a TestSaveModule, "
            "expected a TestWorld"},
        BadFile{"bad/duplicate_id.json",
                "assets/bad/duplicate_id.json: /id: id \"world_1\" is already used in "
                "assets/records/worlds.json"},
        BadFile{"bad/missing_required.json",
                "assets/bad/missing_required.json: /: missing field \"modules\""},
        BadFile{
            "bad/unknown_type.json",
            "assets/bad/unknown_type.json: /type: unknown record type \"TestPlanet\" (known: ObjectTemplate, "
            "TestHapticModule, TestInitSettings, TestLevelsDatabase, TestSaveModule, TestWorld)"},
        BadFile{"bad/bad_path.json",
                "assets/bad/bad_path.json: /components/0/muzzle: no object at path \"Graphics/Barrel\""},
        BadFile{"bad/missing_component.json",
                "assets/bad/missing_component.json: /components/0/spinner: object \"Graphics\" has no "
                "AssetsTest::Spinner component"},
        BadFile{"bad/unknown_component.json",
                "assets/bad/unknown_component.json: /children/0/components/1/type: unknown component type "
                "\"Turet\" (known: TestBeacon, TestSpinner, TestTurret)"},
        BadFile{"bad/template_dangling.json",
                "assets/bad/template_dangling.json: /components/0/world: no record with id \"world_7\""},
        BadFile{"bad/cycle",
                "assets/bad/cycle/b.json: /children/0/children/0/template: template cycle: \"cycle_a\" "
                "(assets/bad/cycle/a.json) -> \"cycle_b\" (assets/bad/cycle/b.json) -> \"cycle_a\""},
        BadFile{"bad/self_cycle.json",
                "assets/bad/self_cycle.json: /children/0/template: template cycle: \"self_cycle\" "
                "(assets/bad/self_cycle.json) -> \"self_cycle\""},
        BadFile{"bad/override_unknown_path.json",
                "assets/bad/override_unknown_path.json: /children/0/overrides/Needle~1Tip: template "
                "\"gauge\" (assets/templates/Gauge.json) has no object at path \"Needle/Tip\""},
        BadFile{"bad/override_unknown_field.json",
                "assets/bad/override_unknown_field.json: /children/0/overrides/Needle/TestSpinner/sped: "
                "unknown field"},
        BadFile{"bad/override_missing_component.json",
                "assets/bad/override_missing_component.json: /children/0/overrides/Needle/TestTurret: object "
                "\"Needle\" of template \"gauge\" (assets/templates/Gauge.json) has no TestTurret component"},
        BadFile{"bad/instance_unknown_template.json",
                "assets/bad/instance_unknown_template.json: /children/0/template: record \"world_1\" is not "
                "an ObjectTemplate"},
        BadFile{"bad/instance_with_components.json",
                "assets/bad/instance_with_components.json: /children/0/components: a template instance takes "
                "its components from its template (use \"overrides\")"}));

TEST_F(AssetDatabaseTest, TemplatesOfOneLoadNestEachOtherWhateverTheOrderAndAFailedLoadKeepsNone) {
    Engine::AssetDatabase database(kAssetRoot);
    // The dashboard nests the gauge but is listed first, so nested templates can't be looked up
    // until all files of the load are in.
    database.Load({"templates/Dashboard.json", "templates/Gauge.json"});
    EXPECT_TRUE(database.Contains("dashboard"));
    // The path names a folder, and both templates in it belong to the same load. They include each
    // other, so neither can be kept.
    EXPECT_THROW(database.Load({"bad/cycle"}), Engine::JsonError);
    EXPECT_FALSE(database.Contains("cycle_a")) << "records of a failed load are taken out again";
    EXPECT_FALSE(database.Contains("cycle_b"));
    // The two records are the dashboard and the gauge from the first load, which the failed one
    // must leave alone.
    EXPECT_EQ(database.recordCount(), 2u);
}

TEST_F(AssetDatabaseTest, ReferencesAcrossFilesOfOneLoadResolveWhateverTheOrder) {
    Engine::AssetDatabase database(kAssetRoot);
    // The database file refers to worlds from the file after it, so references have to wait until
    // the whole list is read.
    database.Load({"records/database.json", "records/worlds.json"});
    EXPECT_EQ(database.Get<LevelsDatabase>("levels").worlds[0]->worldType, 1);
    // A second, empty database is needed: in the first one the worlds are already present and the
    // same file would find them.
    Engine::AssetDatabase split(kAssetRoot);
    EXPECT_THROW(split.Load({"records/database.json"}), Engine::JsonError)
        << "a reference to a record no load has brought is dangling";
}

}  // namespace
