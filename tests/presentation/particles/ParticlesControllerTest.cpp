/*
 * Covers the life of a particle effect: registering a template under a name, playing it by name,
 * hash or instance, and returning it to its pool. A played effect is a shared case that sits among
 * the delayed ones or in the active list. Ended cases are not dropped at once but at a check in
 * every seventh frame, so the step counts below matter. Every test that goes through the
 * controller has to call Init first.
 */
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/util/StringHash.h"
#include "presentation/particles/ParticleTweenCases.h"
#include "presentation/particles/ParticlesFixture.h"

namespace Lumaris {
namespace {

using ParticlesControllerTest = ParticlesFixture;

TEST_F(ParticlesControllerTest, RegistrationRefusesEmptyNamesMissingTemplatesAndRepeatedNames) {
    // Init registers the fixture's Spark and Glow, which is why Spark counts as a repeated name
    // below.
    controller_->Init();
    EXPECT_EQ(ParticlesController::RegisterParticle("", Template("spark")), -1);
    EXPECT_EQ(ParticlesController::RegisterParticle("Smoke", nullptr), -1);
    EXPECT_EQ(ParticlesController::RegisterParticle("Spark", Template("spark")), -1);
    // An empty name and a missing template each log two errors, a repeated name only one, in the
    // order of the calls.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "[Particles]: Particle name can't be empty!",
                            "[Particle Controller]: Particle can't be initialized with empty name!",
                            "[Particles]: Prefab isn't linked for Smoke particle",
                            "[Particle Controller]: Particle can't be initialized without linked prefab!",
                            "[Particle Controller]: Particle with name Spark already register!",
                        }));
    // The refused attempt above did not take the name, so Smoke can still be registered. Success
    // returns the hash of the name instead of -1.
    EXPECT_EQ(ParticlesController::RegisterParticle("Smoke", Template("spark")),
              Engine::StringHash::Of("Smoke"));
    EXPECT_TRUE(ParticlesController::HasParticle("Smoke"));
    EXPECT_TRUE(ParticlesController::HasParticle(Engine::StringHash::Of("Glow")));
}

TEST_F(ParticlesControllerTest, ATemplateWithoutASystemIsReportedAndPlaysNothing) {
    controller_->Init();
    ParticlesController::RegisterParticle("Nothing", Template("empty"));
    // The missing component is reported on registration, before anything is played.
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "[Particles]: Particle (Nothing) prefab doesn't contain a ParticleSystem component!"});
    EXPECT_EQ(ParticlesController::PlayParticle("Nothing"), nullptr);
}

TEST_F(ParticlesControllerTest, PlayingSomethingMissingLogsAndReturnsNull) {
    controller_->Init();
    EXPECT_EQ(ParticlesController::PlayParticle("Fog"), nullptr);
    EXPECT_EQ(ParticlesController::PlayParticle(std::int32_t{42}), nullptr);
    // The casts choose between the overloads that take a pointer; a bare nullptr would fit both.
    EXPECT_EQ(ParticlesController::PlayParticle(static_cast<Particle*>(nullptr)), nullptr);
    EXPECT_EQ(ParticlesController::PlayParticle(static_cast<Engine::ParticleSystem*>(nullptr)), nullptr);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "[Particles System]: Particle with type Fog is missing!",
                  "[Particles System]: Particle with hash 42 is missing!",
                  "PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.",
                  "PlayParticle error: 'particleSystem' cannot be null. Please provide a valid "
                  "ParticleSystem instance.",
              }));
    EXPECT_TRUE(ParticlesController::ActiveParticles().empty());
}

TEST_F(ParticlesControllerTest, ADelayedCaseIsStoppedAndUnlistedUntilItsDelayEnds) {
    controller_->Init();
    auto effect = ParticlesController::PlayParticle(Engine::StringHash::Of("Spark"), 0.5f);
    ASSERT_NE(effect, nullptr);
    // The object is already active during the delay, but its system does not play and the case is
    // counted as delayed, not active.
    EXPECT_TRUE(effect->GetParticleSystem()->gameObject()->activeSelf());
    EXPECT_FALSE(effect->GetParticleSystem()->isPlaying());
    EXPECT_FALSE(IsActive(effect));
    EXPECT_EQ(ParticlesController::DelayedCount(), 1u);
    // Three frames are 0.375 s, still short of the delay; the fourth reaches 0.5 s exactly, and
    // that is enough to start.
    world.Step(3);
    EXPECT_FALSE(IsActive(effect));
    world.Step(1);  // 0.5 s
    EXPECT_TRUE(effect->GetParticleSystem()->isPlaying());
    EXPECT_TRUE(IsActive(effect));
    EXPECT_EQ(ParticlesController::DelayedCount(), 0u);
}

TEST_F(ParticlesControllerTest,
       ADurationIsEndedAtTheFirstSeventhFrameCheckAfterItAndTheEffectGoesBackToItsPool) {
    controller_->Init();
    world.Step(3);  // checks run in frames 7, 14, 21...
    int disabled = 0;
    auto effect = ParticlesController::PlayParticle("Glow");
    // Glow loops, so only this duration can end it. It is played at 0.375 s, after three frames,
    // so it runs out at 0.875 s. The check in frame 7 needs the time to be past that, so the end
    // has to wait for frame 14, at 1.75 s.
    effect->SetDuration(0.5f).SetOnDisabled([&] { ++disabled; });
    Engine::GameObject* object = effect->GetParticleSystem()->gameObject();
    auto* probe = object->GetComponent<EffectProbe>();
    EXPECT_EQ(probe->activated, 1);
    world.Step(4);  // frame 7: time 0.875 is not yet past 0.875
    EXPECT_TRUE(IsActive(effect));
    world.Step(6);
    EXPECT_TRUE(IsActive(effect));
    EXPECT_TRUE(object->activeSelf());
    world.Step(1);  // frame 14
    EXPECT_FALSE(IsActive(effect));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(probe->disabled, 1);
    EXPECT_EQ(disabled, 1);
    auto again = ParticlesController::PlayParticle("Glow");
    // Getting the same object back shows that the effect was returned for reuse and not destroyed.
    EXPECT_EQ(again->GetParticleSystem()->gameObject(), object);  // reused from the pool
}

TEST_F(ParticlesControllerTest, AFinishedEffectReturnsToItsPoolDetachedAndNotifies) {
    controller_->Init();
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    int disabled = 0;
    auto effect = ParticlesController::PlayParticle("Spark");
    effect->SetTarget(holder->transform(), {0.0f, 1.0f, 0.0f}).SetOnDisabled([&] { ++disabled; });
    Engine::GameObject* object = effect->GetParticleSystem()->gameObject();
    EXPECT_EQ(object->transform()->parent(), holder->transform());
    // The burst dies after about 0.25 s, but the case stays listed until the check in frame 7.
    world.Step(7);
    EXPECT_FALSE(IsActive(effect));
    EXPECT_FALSE(object->activeSelf());
    // A pooled effect must not stay under its target, or it would be destroyed along with it.
    EXPECT_EQ(object->transform()->parent(), nullptr);
    EXPECT_EQ(disabled, 1);
}

TEST_F(ParticlesControllerTest, AForcedStopNotifiesOnceAndTheEffectGoesBackToItsPool) {
    controller_->Init();
    int disabled = 0;
    auto effect = ParticlesController::PlayParticle("Glow");
    effect->SetOnDisabled([&] { ++disabled; });
    Engine::GameObject* object = effect->GetParticleSystem()->gameObject();
    world.Step(2);
    effect->ForceDisable(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The callback runs inside ForceDisable, without waiting for a frame.
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(effect->GetParticleSystem()->IsAlive());
    // Frame 7 brings the check that returns the effect to its pool. The callback must not run a
    // second time there, so the count stays at 1.
    world.Step(5);
    EXPECT_FALSE(IsActive(effect));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->GetComponent<EffectProbe>()->disabled, 1);
    EXPECT_EQ(disabled, 1);
}

TEST_F(ParticlesControllerTest, ASceneSystemPlaysAsACaseWithoutLeavingItsParent) {
    controller_->Init();
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* object = Engine::GameObject::Create("Sparks");
    object->transform()->SetParent(holder->transform());
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    // A single burst and short times let the system die out well before frame 7.
    system->emission.bursts = {{0.0f, 2, 1, 0.1f}};
    system->main.startLifetime = 0.25f;
    system->main.duration = 0.1f;
    auto effect = ParticlesController::PlayParticle(system);
    // A system that belongs to the scene keeps its place in the hierarchy, unlike a pooled effect,
    // which is detached when it ends.
    EXPECT_FALSE(effect->ResetParent());
    world.Step(7);
    EXPECT_FALSE(IsActive(effect));
    EXPECT_EQ(object->transform()->parent(), holder->transform());
}

TEST_F(ParticlesControllerTest, ApplyToParticlesReachesTheSystemThenItsChildren) {
    Engine::GameObject* object = Engine::GameObject::Create("Effect");
    auto* own = object->AddComponent<Engine::ParticleSystem>();
    Engine::GameObject* child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(object->transform());
    auto* below = child->AddComponent<Engine::ParticleSystem>();
    // The case is built directly here, so neither Init nor a registered effect is needed.
    ParticleCase particleCase(own, false);
    std::vector<Engine::ParticleSystem*> reached;
    particleCase.ApplyToParticles([&](Engine::ParticleSystem& system) { reached.push_back(&system); });
    // The order counts as well: the system on the object itself comes before the one on its child.
    EXPECT_EQ(reached, (std::vector<Engine::ParticleSystem*>{own, below}));
}

TEST_F(ParticlesControllerTest, DestroyingTheControllerStopsPendingStartsAndForgetsEverything) {
    controller_->Init();
    auto effect = ParticlesController::PlayParticle("Spark", 0.25f);
    ParticlesController::PlayParticle("Glow");
    Engine::DestroyImmediate(controller_->gameObject());
    // The delay of 0.25 s would run out after two frames, so four show that the pending start was
    // really cancelled.
    world.Step(4);
    EXPECT_EQ(ParticlesController::DelayedCount(), 0u);
    EXPECT_TRUE(ParticlesController::ActiveParticles().empty());
    EXPECT_FALSE(ParticlesController::HasParticle("Spark"));
    // Each registered effect has a pool named after it with the prefix "Particle_", and that pool
    // goes with the controller.
    EXPECT_FALSE(PoolManager::HasPool("Particle_Spark"));
}

TEST_F(ParticlesControllerTest, WaitForEndCompletesOnceTheSystemIsNoLongerAlive) {
    controller_->Init();
    auto effect = ParticlesController::PlayParticle("Spark");
    bool ended = false;
    ParticleTweenCases::WaitForEnd(effect->GetParticleSystem()).OnComplete([&] { ended = true; });
    // After two frames, 0.25 s, the particles are only just at the end of their life, so the wait
    // must still be open.
    world.Step(2);
    EXPECT_FALSE(ended);
    world.Step(2);
    // The wait ends by frame 4, so it follows the system itself and not the check in frame 7.
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace Lumaris
