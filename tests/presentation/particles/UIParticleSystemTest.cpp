#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "presentation/particles/UIParticleSystem.h"
#include "presentation/particles/UIParticleTrail.h"

namespace Lumaris::UI::Particle {
namespace {

// Frames of 1/10 s.
class UIParticleSystemTest : public ::testing::Test {
protected:
    UIParticleSystem* AddSystem(const UIParticleSettings& settings) {
        Engine::RectTransform* rect = Engine::RectTransform::Create("Emitter");
        rect->gameObject()->SetActive(false);
        auto* system = rect->gameObject()->AddComponent<UIParticleSystem>();
        system->SetSettings(&settings);
        rect->gameObject()->SetActive(true);
        return system;
    }
    static UIParticleSettings BurstsOnly(std::vector<UIParticleSettings::BurstSettings> bursts) {
        UIParticleSettings settings;
        settings.emissionPerSecond = 0;
        settings.lifetime = {5.0f, 5.0f};
        settings.bursts = std::move(bursts);
        return settings;
    }
    static std::vector<int> CountsOverFrames(UIParticleSystem* system, int frames, Engine::TestWorld& world) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            counts.push_back(static_cast<int>(system->Particles().size()));
        }
        return counts;
    }

    Engine::TestWorld world{0.1f};
};

TEST_F(UIParticleSystemTest, ABurstOfTenWithThreeLoopsSpawnsAtItsDelayAndEveryIntervalThenStops) {
    const UIParticleSettings settings = BurstsOnly({{10, 3, 0.2f, 0.1f}});
    UIParticleSystem* system = AddSystem(settings);
    EXPECT_EQ(CountsOverFrames(system, 7, world), (std::vector<int>{10, 10, 20, 20, 30, 30, 30}));
    EXPECT_EQ(system->PoolCapacity(), 30);
}

TEST_F(UIParticleSystemTest, BurstsAfterAFinishedBurstStillFire) {
    const UIParticleSettings settings = BurstsOnly({{2, 1, 0.1f, 0.0f}, {5, 1, 0.1f, 0.25f}});
    UIParticleSystem* system = AddSystem(settings);
    EXPECT_EQ(CountsOverFrames(system, 4, world), (std::vector<int>{2, 2, 7, 7}));
}

TEST_F(UIParticleSystemTest, AnIntervalOfZeroSpawnsOncePerFrameAndSizesThePoolSafely) {
    const UIParticleSettings settings = BurstsOnly({{1, -1, 0.0f, 0.0f}});
    UIParticleSystem* system = AddSystem(settings);
    EXPECT_EQ(CountsOverFrames(system, 3, world), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(system->PoolCapacity(), 1);
}

TEST_F(UIParticleSystemTest, TheRateSpawnsOneParticlePerPeriodAndDeadOnesGoBackToThePool) {
    UIParticleSettings settings;
    settings.emissionPerSecond = 20;
    settings.lifetime = {0.25f, 0.25f};
    UIParticleSystem* system = AddSystem(settings);
    EXPECT_EQ(system->PoolCapacity(), 6);
    EXPECT_EQ(CountsOverFrames(system, 4, world), (std::vector<int>{2, 4, 5, 5}));
    system->Stop();
    system->DisableWhenReady = true;
    world.Step(4);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(system->gameObject()->activeSelf());
}

TEST_F(UIParticleSystemTest, ParticlesMoveWithGravityAndShrinkAlongTheirCurve) {
    UIParticleSettings settings = BurstsOnly({{1, 1, 0.1f, 0.0f}});
    settings.speed = {100.0f, 100.0f};
    settings.gravityModifier = 50.0f;
    settings.lifetime = {1.0f, 1.0f};
    settings.startSize = {40.0f, 40.0f};
    settings.scaleCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    UIParticleSystem* system = AddSystem(settings);
    world.Step();
    ASSERT_EQ(system->Particles().size(), 1u);
    const UIParticle& particle = *system->Particles()[0];
    world.Step(5);
    EXPECT_NEAR(particle.Velocity().y, 100.0f - 50.0f * 0.5f, 1e-3f);
    EXPECT_GT(particle.AnchoredPosition().y, 0.0f);
    EXPECT_NEAR(particle.Size().x, 40.0f * 0.4f, 1e-2f);  // born 0.1 s before the first frame ended
}

TEST_F(UIParticleSystemTest, ATrailDropsParticlesWhereItsTargetIs) {
    UIParticleSettings settings;
    settings.emissionPerSecond = 10;
    settings.speed = {0.0f, 0.0f};
    Engine::RectTransform* star = Engine::RectTransform::Create("Star");
    star->SetAnchoredPosition({30.0f, 40.0f});
    Engine::RectTransform* holder = Engine::RectTransform::Create("Trail");
    holder->gameObject()->SetActive(false);
    auto* trail = holder->gameObject()->AddComponent<UIParticleTrail>();
    trail->SetSettings(&settings);
    trail->targetRect = star;
    trail->SetPool(std::make_shared<UIParticlePool>(settings, holder->transform(), 4));
    holder->gameObject()->SetActive(true);
    trail->Init();
    trail->IsPlaying = true;
    world.Step(2);
    ASSERT_EQ(trail->Particles().size(), 2u);
    EXPECT_EQ(trail->Particles()[0]->AnchoredPosition(), Engine::Vector2(30.0f, 40.0f));
}

}  // namespace
}  // namespace Lumaris::UI::Particle
