/*
 * Spawns clouds of currency icons that fly from a chest to a panel and checks landing sounds, the
 * completion callback and cleanup. Spawn feeds the fixture's rects to the static cloud system, the
 * world is stepped, and the recorded pitches, the callback counter and the remaining proxy objects
 * are compared. The common rule is that one spawn gives exactly one callback, whether the cloud
 * lands, is empty, is unloaded early or has an unknown key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/StringHash.h"
#include "presentation/floating/FloatingCloud.h"

namespace Lumaris {
namespace {

// A "Coins" cloud of plain icons, a source and a target rect under one root, and the pitches of every
// collect sound in the order they played.
class FloatingCloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(300, 10, 10);
        // The player is held statically and captures this fixture, so TearDown has to replace it
        // before the fixture goes away.
        FloatingCloud::SetSoundPlayer([this](const std::shared_ptr<Engine::AudioClip>&, float, float pitch) {
            pitches.push_back(pitch);
        });
        FloatingCloud::RegisterCase(FloatingCloudSettings("Coins", nullptr, {100.0f, 100.0f}));
        Engine::RectTransform* root = Engine::RectTransform::Create("Canvas");
        source = Engine::RectTransform::Create("Chest", root);
        source->SetAnchoredPosition({-300.0f, -200.0f});
        target = Engine::RectTransform::Create("Coins Panel", root);
        target->SetAnchoredPosition({400.0f, 300.0f});
        // Drops whatever setup logged, so tests can compare the complete list of errors with their
        // own.
        world.Log().Clear();
    }
    void TearDown() override {
        FloatingCloud::Clear();
        FloatingCloud::SetSoundPlayer(nullptr);
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
    }

    void Spawn(const std::string& key, int amount) {
        FloatingCloud::SpawnCurrency(key, source, target, amount, "", [this] { ++callbacks; });
    }
    int ProxiesLeft() const {
        int count = 0;
        for (Engine::Transform* child : target->transform()->parent()->children()) {
            count +=
                child->gameObject()->name() == "Fake Target" && !child->gameObject()->IsDestroying() ? 1 : 0;
        }
        return count;
    }

    Engine::TestWorld world{1.0f / 30.0f};
    Engine::RectTransform* source = nullptr;
    Engine::RectTransform* target = nullptr;
    std::vector<float> pitches;
    int callbacks = 0;
};

TEST_F(FloatingCloudTest, ACloudOfOneIconCallsBackOnceAtPitchPointNineAndCleansUp) {
    Spawn("Coins", 1);
    EXPECT_EQ(ProxiesLeft(), 1);
    EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 1u);
    // Half a second is still before the landing, so the callback is tied to arrival and not to the
    // spawn.
    world.StepSeconds(0.5);
    EXPECT_EQ(callbacks, 0);
    world.StepSeconds(1.5);
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(pitches.size(), 1u);
    EXPECT_FLOAT_EQ(pitches[0], 0.9f);
    EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 0u);
    EXPECT_EQ(ProxiesLeft(), 0);
}

TEST_F(FloatingCloudTest, ACloudOfTenIconsRaisesThePitchWithEachLandingAndCallsBackAtTheFirst) {
    Spawn("Coins", 10);
    std::size_t landedAtFirstCallback = 0;
    // Stops at the first callback, and the time limit keeps a missing callback from looping
    // forever. Pitches are counted after the step because several icons may land in the same
    // frame, hence the check for at least one.
    while (callbacks == 0 && world.Now() < 3.0) {
        world.Step();
        landedAtFirstCallback = pitches.size();
    }
    EXPECT_GE(landedAtFirstCallback, 1u);
    EXPECT_EQ(callbacks, 1) << "exactly one call at the first landing";
    world.StepSeconds(2.0);
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(pitches.size(), 10u);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // Each landing adds 0.01 to the pitch: the first icon plays at 0.90 and the tenth at 0.99.
        EXPECT_NEAR(pitches[i], 0.9f + 0.01f * static_cast<float>(i), 1e-5f) << i;
    }
    EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 0u);
    EXPECT_EQ(ProxiesLeft(), 0);
    EXPECT_NEAR(target->transform()->localScale().x, 1.0f, 1e-5f);  // the bounce settled
}

// The caller gets its callback even though nothing is shown, so game logic waiting on it does not
// stall. The message carries the key's hash instead of its text.
TEST_F(FloatingCloudTest, AnUnregisteredKeyIsLoggedAndStillCallsBackOnce) {
    Spawn("Gems", 5);
    EXPECT_EQ(world.Log().Messages(Engine::LogType::Error),
              std::vector<std::string>{"Cloud with hash " + std::to_string(Engine::StringHash::Of("Gems")) +
                                       " isn't registered!"});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 0u);
}

// With no icons there is no landing to trigger the callback, so it has to come during the spawn
// call itself. The later steps check that it does not fire a second time.
TEST_F(FloatingCloudTest, ACloudOfNoIconsFinishesAtOnceWithOneCallback) {
    Spawn("Coins", 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 0u);
    EXPECT_EQ(ProxiesLeft(), 0);
    world.StepSeconds(2.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(pitches.empty());
}

TEST_F(FloatingCloudTest, ACloudUnloadedBeforeItsFirstLandingStillCallsBackOnce) {
    Spawn("Coins", 4);
    world.StepSeconds(0.3);
    // Unloading in mid-flight settles the outstanding callback immediately. The steps that follow
    // would expose a leftover tween that still lands, plays a sound or calls back again.
    FloatingCloud::Unload();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 0u);
    world.StepSeconds(2.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(pitches.empty());
    EXPECT_EQ(ProxiesLeft(), 0);
}

TEST_F(FloatingCloudTest, AKindRegisteredTwiceKeepsTheFirst) {
    // SetUp has already registered "Coins", so this second registration is refused with an error.
    FloatingCloud::RegisterCase(FloatingCloudSettings("Coins", nullptr, {10.0f, 10.0f}).SetRadius(5.0f));
    EXPECT_EQ(world.Log().Messages(Engine::LogType::Error),
              std::vector<std::string>{"Cloud Coins already registered!"});
}

TEST_F(FloatingCloudTest, InitRegistersTheCurrencyCloudsItIsGiven) {
    FloatingCloud::SetCurrencyClouds([] {
        return std::vector<FloatingCloudSettings>{{"Gems", nullptr, {1.0f, 1.0f}}};
    });
    FloatingCloud clouds;
    clouds.Init();
    // The provider is static as well; clearing it keeps these clouds from reaching a later Init.
    FloatingCloud::SetCurrencyClouds(nullptr);
    EXPECT_TRUE(FloatingCloud::IsRegistered("Gems"));
}

}  // namespace
}  // namespace Lumaris
