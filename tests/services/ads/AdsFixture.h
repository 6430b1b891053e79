#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loading/GameLoading.h"
#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "core/tween/Tween.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkWorker.h"
#include "engine/sdk/SimulatedConsent.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/ads/AdDummyController.h"
#include "services/ads/AdMobHandler.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"
#include "services/monetization/MonetizationSettings.h"

namespace Lumaris {

// A fresh data folder, a started save controller, a live tween component and a loaded scene; frames of
// 1/8 s so that times add up exactly. The ads start from `settings` (consent off unless a test turns it on),
// with a scriptable ad network and consent service in place of the machine's.
class AdsFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 0.125f;
    static AdDummyController& Dummy() { return *AdDummyController::Instance(); }

protected:
    AdsFixture() {
        Engine::PersistentData::SetPath(folder.Path().string());
        Serializer::Init();
        SaveController::Init(0.0f, false, 0.0f);
        Engine::SceneManager::SetBuildList(
            {{"Init", [](Engine::Scene&) {}}, {"Game", [](Engine::Scene&) {}}});
        Engine::SceneManager::LoadScene(0);
        Engine::SceneManager::ProcessLoads();
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(300, 30, 30);
        settings.adsSettings.isUMPEnabled = false;
        mobileAds->answerInline = false;
        Engine::Sdk::SetMobileAds(mobileAds);
        Engine::Sdk::SetConsent(consent);
    }
    ~AdsFixture() override {
        Engine::SdkWorker::WaitIdle();
        AdsManager::UnloadStatic();
        Monetization::UnloadStatic();
        GameLoading::UnloadStatic();
        Tween::UnloadStatic();
        SaveController::UnloadStatic();
        Engine::Sdk::Reset();
        Engine::Time::timeScale = 1.0f;
    }

    void Start() {
        Monetization::Init(&settings);
        AdsManager::Init(&settings);
    }
    // Starts, then lets the first-ads routine request the first ads.
    void StartAndLoad() {
        Start();
        Settle(2.0);
    }
    // Steps `seconds`, letting service threads answer between frames.
    void Settle(double seconds) {
        const double end = world.Now() + seconds - 1e-9;
        do {
            Engine::SdkWorker::WaitIdle();
            world.Step();
        } while (world.Now() < end);
        Engine::SdkWorker::WaitIdle();
    }

    Engine::TempFolder folder;
    Engine::TestWorld world{kFrame};
    MonetizationSettings settings;
    std::shared_ptr<Engine::SimulatedMobileAds> mobileAds = std::make_shared<Engine::SimulatedMobileAds>();
    std::shared_ptr<Engine::SimulatedConsent> consent = std::make_shared<Engine::SimulatedConsent>();
};

// What one request answered: the value, the frame it came in, and how many answers there were.
struct Answer {
    std::optional<bool> value;
    std::int64_t frame = -1;
    int count = 0;
    bool onMainThread = true;

    AdsManager::AdvertisementCallback Callback(std::thread::id mainThread = std::this_thread::get_id()) {
        return [this, mainThread](bool result) {
            value = result;
            frame = Engine::Time::frameCount;
            onMainThread = std::this_thread::get_id() == mainThread;
            ++count;
        };
    }
};

}  // namespace Lumaris
