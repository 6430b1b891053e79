/*
 * Builds init scenes from JSON written to a temporary folder and checks what the Initializer does
 * with them. While the scene loads, it runs the modules of its settings record in order; in the
 * first frame after that it starts the loading sequence, unless manual activation was switched on
 * in between. The modules used here note their runs in `started`, which the tests compare with the
 * list they wrote. Initializer, Tween and GameLoading keep static state, so TearDown unloads all
 * three.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/init/InitTypes.h"
#include "core/init/Initializer.h"
#include "core/loading/GameLoading.h"
#include "core/tween/Tween.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "engine/assets/SceneFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris {
namespace {

// Shared by the whole file because modules are created from records, which leaves a test no object
// to hand them; SetUp empties it.
std::vector<std::string> started;

// A module that only notes that it ran.
class RecordingModule : public InitModule {
public:
    // Filled from the record's "label" field through the reflection below, so that several records
    // of this one type can be told apart.
    std::string label;
    std::string ModuleName() const override { return "Recording"; }
    void CreateComponent() override { started.push_back(label); }
};
IRONPACT_REFLECT(RecordingModule, label)

// Starts the tween component the way the tween module does, so the loading sequence can run.
class TweenModule : public InitModule {
public:
    std::string ModuleName() const override { return "Tween"; }
    void CreateComponent() override {
        started.push_back("tween");
        // The initializer's object must already be reachable when modules run. Loading can't start
        // without tweens, so a scene that is to load the game needs this module in its list.
        Initializer::GameObject()->AddComponent<Tween>()->Init(100, 10, 10);
    }
};
IRONPACT_REFLECT(TweenModule)

class SystemMessageStandIn : public Engine::Behaviour {};
// Registered as "SystemMessage" in SetUp, so that templates naming that component type get this
// empty one.
IRONPACT_REFLECT(SystemMessageStandIn)

class InitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineComponents();
        RegisterInitTypes();
        Engine::RecordTypes::Register<RecordingModule, InitModule>("RecordingModule");
        Engine::RecordTypes::Register<TweenModule, InitModule>("TweenModule");
        Engine::ComponentRegistry::Register<SystemMessageStandIn>("SystemMessage");
        started.clear();
    }
    void TearDown() override {
        GameLoading::UnloadStatic();
        Tween::UnloadStatic();
        Initializer::UnloadStatic();
    }

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((folder_ / relative).parent_path());
        std::ofstream(folder_ / relative) << text;
    }
    // An init scene whose initializer uses the settings record `settings`, and a second scene after it.
    void StartInitScene(const std::string& settings, const std::string& eventSystem = "\"EventSystem\"") {
        // Both arguments are pasted in as raw JSON: a reference carries its own quotes, and null
        // leaves the field unset.
        Write("scenes/Init.json",
              R"([{"name": "Initializer", "components": [{"type": "Initializer",
              "initSettings": )" +
                  settings + R"(, "eventSystem": )" + eventSystem +
                  R"(}]}, {"name": "EventSystem", "components": [{"type": "EventSystem"}]}])");
        // Records are read once per test, so they must be written before the first call. The scene
        // file is written again on each call and can change between calls.
        if (!recordsLoaded_) {
            database_.LoadAll();
            recordsLoaded_ = true;
        }
        Engine::SceneManager::SetBuildList(
            {{"Init", Engine::SceneFile::Builder(database_, "Init")}, {"Game", [](Engine::Scene&) {}}});
        Engine::SceneManager::LoadScene(0);
        // The load takes place here, without a frame being stepped. When this returns the modules
        // have run, but Start has not.
        Engine::SceneManager::ProcessLoads();
    }

    Engine::TestWorld world_;
    Engine::TempFolder folder_;
    // Declared after folder_, whose path it needs at construction; members are initialised in this
    // order.
    Engine::AssetDatabase database_{folder_.Path()};
    bool recordsLoaded_ = false;
};

TEST_F(InitializerTest, RunsModulesInListOrderSkippingEmptySlotsThenLoadsTheGame) {
    Write("records/init.json", R"([
        {"id": "settings", "type": "ProjectInitSettings", "modules": ["save", null, "tween", "currencies"]},
        {"id": "save", "type": "RecordingModule", "label": "save"},
        {"id": "tween", "type": "TweenModule"},
        {"id": "currencies", "type": "RecordingModule", "label": "currencies"}])");
    StartInitScene("\"settings\"");
    EXPECT_EQ(started, (std::vector<std::string>{"save", "tween", "currencies"}));
    ASSERT_TRUE(Initializer::Instance());
    // The initializer refers to the very record held by the database, not to a copy.
    EXPECT_EQ(Initializer::InitSettings(), &database_.Get<ProjectInitSettings>("settings"));

    world_.Step();
    EXPECT_TRUE(GameLoading::IsRunning()) << "Start hands over to the loading sequence";
    world_.StepSeconds(3.5);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Game");
    EXPECT_TRUE(Initializer::Instance()) << "the initializer outlives its scene";
}

TEST_F(InitializerTest, SecondInitializerRunsNothingAndLeavesTheFirstInCharge) {
    Write("records/init.json", R"([
        {"id": "settings", "type": "ProjectInitSettings", "modules": ["save"]},
        {"id": "save", "type": "RecordingModule", "label": "save"}])");
    StartInitScene("\"settings\"");
    Initializer* first = Initializer::Instance();
    // The same scene again brings a second initializer, while the first has survived the change of
    // scene. Running the module list twice would put "save" in `started` two times.
    Engine::SceneManager::LoadScene(0);
    Engine::SceneManager::ProcessLoads();
    EXPECT_EQ(started, (std::vector<std::string>{"save"}));
    EXPECT_EQ(Initializer::Instance(), first);
}

TEST_F(InitializerTest, MissingConfigurationIsOneErrorAndStartsNoService) {
    struct Case {
        const char* settings;
        const char* eventSystem;
        const char* missing;
    };
    // In the second row the settings are valid, so the missing event system alone must keep the
    // module from running. With both missing there is one message naming the two, not one message
    // each.
    const Case cases[] = {
        {"null", "\"EventSystem\"", "initSettings is not set"},
        {"\"settings\"", "null", "eventSystem is not set"},
        {"null", "null", "initSettings and eventSystem are not set"},
    };
    Write("records/init.json", R"([
        {"id": "settings", "type": "ProjectInitSettings", "modules": ["save"]},
        {"id": "save", "type": "RecordingModule", "label": "save"}])");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.missing);
        world_.Log().Clear();
        Initializer::UnloadStatic();
        StartInitScene(test.settings, test.eventSystem);
        // A frame is stepped so that Start has its chance; a failed initializer mustn't begin
        // loading there either.
        world_.Step();
        EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 1);
        EXPECT_EQ(world_.Log().CountContaining(test.missing), 1);
        EXPECT_TRUE(started.empty());
        EXPECT_FALSE(Initializer::Instance());
        EXPECT_FALSE(GameLoading::IsRunning());
    }
}

TEST_F(InitializerTest, ManualActivationLeavesTheLoadingToTheGame) {
    Write("records/init.json", R"([
        {"id": "settings", "type": "ProjectInitSettings", "modules": ["tween"]},
        {"id": "tween", "type": "TweenModule"}])");
    StartInitScene("\"settings\"");
    // Comes between the scene load and the first frame, since Start would otherwise hand over to
    // the loading.
    Initializer::Instance()->EnableManualActivation();
    world_.Step(3);
    EXPECT_FALSE(GameLoading::IsRunning());
    bool finished = false;
    GameLoading::OnLoadingFinished.Add([&finished] { finished = true; });
    // False asks for the load without a scene change, hence Init is still active below.
    Initializer::Instance()->LoadGame(false);
    EXPECT_TRUE(finished) << "a simple load with no tasks ends at once";
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Init");
}

TEST_F(InitializerTest, InitializerSettingsModuleCreatesTheSystemMessageOrSaysWhyNot) {
    struct Case {
        const char* templateId;
        const char* log;  // empty: the message object is created
        Engine::LogType type;
    };
    const Case cases[] = {
        {"null",
         "The System Message prefab isn't linked. This may affect the user experience while playing your "
         "game.",
         Engine::LogType::Warning},
        {"\"plain\"",
         "The Linked System Message prefab doesn't have the SystemMessage component attached to it.",
         Engine::LogType::Error},
        {"\"message\"", "", Engine::LogType::Log},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.templateId);
        // One test body plays several start-ups, so the static state left by the fixture or the
        // previous case is dropped first.
        TearDown();
        world_.Log().Clear();
        // Each case has its own database, because the record with the template reference changes
        // and has to be read again. The records and templates are written before LoadAll.
        Engine::AssetDatabase database(folder_.Path());
        Write("templates/message.json",
              R"({"id": "message", "type": "ObjectTemplate", "name": "System Message",
                  "components": [{"type": "SystemMessage"}]})");
        Write("templates/plain.json", R"({"id": "plain", "type": "ObjectTemplate", "name": "Plain"})");
        Write("records/init.json", R"([
            {"id": "settings", "type": "ProjectInitSettings", "modules": ["loading"]},
            {"id": "loading", "type": "InitializerInitModule", "manualControlMode": true,
             "systemMessageTemplate": )" +
                                       std::string(test.templateId) + "}]");
        database.LoadAll();
        Write("scenes/Init.json", R"([{"name": "Initializer", "components": [{"type": "Initializer",
              "initSettings": "settings", "eventSystem": "EventSystem"}]}, {"name": "EventSystem", "components": [{"type": "EventSystem"}]}])");
        Engine::SceneManager::SetBuildList({{"Init", Engine::SceneFile::Builder(database, "Init")}});
        Engine::SceneManager::LoadScene(0);
        Engine::SceneManager::ProcessLoads();

        // The message object is looked up as a child of the initializer. The failing rows expect
        // no child at all, so a rejected template must leave nothing behind.
        Engine::Transform* message = Initializer::Transform()->Find("System Message");
        if (*test.log) {
            EXPECT_EQ(world_.Log().CountContaining(test.log), 1);
            EXPECT_EQ(world_.Log().Count(test.type), 1);
            EXPECT_EQ(message, nullptr);
            EXPECT_EQ(Initializer::Transform()->childCount(), 0);
        } else {
            ASSERT_NE(message, nullptr) << "named after the template, without a suffix";
            EXPECT_TRUE(message->gameObject()->GetComponent<SystemMessageStandIn>());
        }
        Initializer::Instance()->EnableManualActivation();
        TearDown();
        // Sets the fixture up again, as the framework's final TearDown still follows the last
        // case.
        SetUp();
    }
}

}  // namespace
}  // namespace Lumaris
