/*
 * Runs three components, for push permission, in-app updates and analytics, against fakes of the
 * platform interfaces. The fixture registers the fakes with Sdk, a test scripts their answers, and
 * StartComponent adds the component and steps the world. What the component did is then read from
 * the fake's records or the world's log. The fakes answer inside the call, so the tests do not
 * wait for them.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/scene/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/testing/TestWorld.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/platform/InAppUpdateManager.h"
#include "services/platform/OneSignalSetup.h"

namespace Lumaris {
namespace {

class FakeBridge : public Engine::INativeBridge {
public:
    bool android = true;
    int sdkInt = 33;
    bool activity = true;
    bool granted = false;
    std::vector<std::pair<std::string, int>> requests;

    bool IsAndroid() const override { return android; }
    int SdkInt() const override { return sdkInt; }
    bool HasCurrentActivity() const override { return activity; }
    // -1 is Android's value for a denied permission. RequestPermissions only records the question
    // and does not change granted.
    int CheckSelfPermission(const std::string&) const override { return granted ? PERMISSION_GRANTED : -1; }
    void RequestPermissions(const std::string& permission, int code) override {
        requests.emplace_back(permission, code);
    }
};

// Answers both steps from scripted values. An empty error means success, so a test sets infoError
// to fail the lookup and startError to fail the start.
class FakeStore : public Engine::IStoreUpdate {
public:
    std::optional<std::string> infoError;
    Engine::AppUpdateInfo info;
    std::optional<std::string> startError;
    std::vector<Engine::AppUpdateType> started;

    void RequestUpdateInfo(InfoAnswer answer) override { answer(infoError, info); }
    void StartUpdate(const Engine::AppUpdateInfo&, Engine::AppUpdateType type, StartAnswer answer) override {
        started.push_back(type);
        answer(startError);
    }
};

// Keeps the events and their parameters in the order they came, so tests can check order as well
// as content. LogEvent records whatever the status is, so holding back an event is left to the
// component.
class FakeAnalytics : public Engine::IAnalytics {
public:
    Engine::DependencyStatus status = Engine::DependencyStatus::Available;
    std::vector<std::pair<std::string, std::vector<Engine::AnalyticsParameter>>> events;

    void CheckDependencies(std::function<void(Engine::DependencyStatus)> answer) override { answer(status); }
    void LogEvent(const std::string& name,
                  const std::vector<Engine::AnalyticsParameter>& parameters) override {
        events.emplace_back(name, parameters);
    }
};

class PlatformServicesTest : public ::testing::Test {
protected:
    PlatformServicesTest() {
        // Member initialisers have run by now, so the fakes exist. They are registered before a
        // test can start a component that looks for them in Sdk.
        Engine::Sdk::SetBridge(bridge);
        Engine::Sdk::SetStore(store);
        Engine::Sdk::SetAnalytics(analytics);
    }
    // Sdk keeps its services in static state: without the reset the next test could still find
    // these fakes.
    ~PlatformServicesTest() override { Engine::Sdk::Reset(); }

    // Objects made by earlier calls are not destroyed here, so a test that loops clears the log
    // and the records first.
    template <typename T>
    void StartComponent() {
        Engine::GameObject::Create("Services")->AddComponent<T>();
        world.Step(4);
    }

    Engine::TestWorld world;
    std::shared_ptr<FakeBridge> bridge = std::make_shared<FakeBridge>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
};

TEST_F(PlatformServicesTest, PushAsksForTheNotificationPermissionOnlyFromApiLevel33) {
    // Android has asked for the notification permission at run time since API 33, so 32 and 33 are
    // the two sides of the limit. The component must ask only when three things hold: Android,
    // level 33 or more, and not yet granted.
    const struct {
        const char* name;
        bool android;
        int sdkInt;
        bool granted;
        bool requested;
        bool grantedLine;
    } cases[] = {
        {"desktop", false, 0, false, false, false},
        {"API 32", true, 32, false, false, false},
        {"API 33, not granted", true, 33, false, true, false},
        {"API 33, already granted", true, 33, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Log().Clear();
        bridge->android = c.android;
        bridge->sdkInt = c.sdkInt;
        bridge->granted = c.granted;
        bridge->requests.clear();
        StartComponent<OneSignalSetup>();
        EXPECT_EQ(bridge->requests.size(), c.requested ? 1u : 0u);
        if (c.requested) {
            EXPECT_EQ(bridge->requests[0],
                      std::make_pair(std::string(OneSignalSetup::NOTIFICATION_PERMISSION), 0));
        }
        EXPECT_EQ(world.Log().Contains("Notification permission already granted."), c.grantedLine);
    }
}

TEST_F(PlatformServicesTest, ThePushAppIdIsAUuid) {
    // regex_match has to match the whole string, so a stray space, a capital or a missing digit in
    // the 8-4-4-4-12 groups fails the test.
    const std::string id = OneSignalSetup::APP_ID;
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
}

TEST_F(PlatformServicesTest, TheUpdateCheckStartsTheAllowedFlowOrSaysWhyNot) {
    // info lists, in order, whether an update is available, whether the flexible type is allowed
    // and whether the immediate one is. {true, true, true} starts the flexible flow, and {true,
    // false, true} falls back to the immediate one.
    const struct {
        const char* name;
        bool activity;
        std::optional<std::string> infoError;
        Engine::AppUpdateInfo info;
        std::optional<std::string> startError;
        std::vector<std::string> lines;
    } cases[] = {
        {"no activity", false, {}, {}, {}, {"Failed to retrieve currentActivity!"}},
        {"the store fails",
         true,
         "ERROR_API_NOT_AVAILABLE",
         {},
         {},
         {"Failed to retrieve update info: ERROR_API_NOT_AVAILABLE"}},
        {"no update", true, {}, {}, {}, {"No update available or update type not allowed."}},
        {"an update, no type allowed",
         true,
         {},
         {true, false, false},
         {},
         {"No update available or update type not allowed."}},
        {"flexible first",
         true,
         {},
         {true, true, true},
         {},
         {"Starting flexible update...", "Flexible update started successfully."}},
        {"immediate fails",
         true,
         {},
         {true, false, true},
         "ERROR_DOWNLOAD",
         {"Starting immediate update...", "Failed to start immediate update: ERROR_DOWNLOAD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.Log().Clear();
        bridge->activity = c.activity;
        store->infoError = c.infoError;
        store->info = c.info;
        store->startError = c.startError;
        StartComponent<InAppUpdateManager>();
        // The whole log is compared, in order, so an extra message fails a case as much as a
        // missing one.
        std::vector<std::string> logged;
        for (const Engine::LogEntry& entry : world.Log().Entries()) {
            logged.push_back(entry.message);
        }
        EXPECT_EQ(logged, c.lines);
    }
}

TEST_F(PlatformServicesTest, AnalyticsSendsAppOpenOnlyWhenItsDependenciesAreThere) {
    analytics->status = Engine::DependencyStatus::Missing;
    StartComponent<FirebaseAnalyticsManager>();
    EXPECT_TRUE(world.Log().Contains("Could not resolve all Firebase dependencies: Missing"));
    EXPECT_TRUE(analytics->events.empty());

    // The first component was not destroyed, so one event in total also means that it does not
    // send a late one when the status changes.
    analytics->status = Engine::DependencyStatus::Available;
    StartComponent<FirebaseAnalyticsManager>();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "app_open");
    EXPECT_TRUE(analytics->events[0].second.empty());
}

TEST_F(PlatformServicesTest, ALevelUpIsOneEventWithItsThreeParametersInOrder) {
    // The world is not stepped before the call, and the one event expected is the level-up itself,
    // not the app_open of a start.
    auto* manager = Engine::GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticsManager>();
    manager->LogLevelUp(3, "Rogue", 0.1f);
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& [name, parameters] = analytics->events[0];
    EXPECT_EQ(name, "level_up");
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0].name, "level");
    // std::get throws if the variant holds another type, so these checks also pin the types: a
    // 64-bit integer, a string and a float.
    EXPECT_EQ(std::get<std::int64_t>(parameters[0].value), 3);
    EXPECT_EQ(parameters[1].name, "character");
    EXPECT_EQ(std::get<std::string>(parameters[1].value), "Rogue");
    EXPECT_EQ(parameters[2].name, "hit_accuracy");
    EXPECT_FLOAT_EQ(std::get<float>(parameters[2].value), 0.1f);
    EXPECT_TRUE(world.Log().Contains("Logged LevelUp event with Level: 3, Character: Rogue, Accuracy: 0.1"));
}

}  // namespace
}  // namespace Lumaris
