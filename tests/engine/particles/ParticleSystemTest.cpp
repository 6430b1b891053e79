/*
 * Counts and inspects particles after a fixed number of frames to check emission, bursts, playback
 * control, start values, shapes and drawing. AddSystem returns a stopped, empty system with a zero
 * rate, so a test switches on just what it measures and then calls Play or Emit. Time moves only
 * through world steps. The drawing fixture adds a headless window and a camera, and its test reads
 * the draw list of the last frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Frames of 1/8 s, so sums of frame times are exact.
class ParticleSystemTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    // Adding the component already starts the system, before playOnAwake can be turned off, hence
    // the clearing Stop at the end. With a parent given, the object is attached first, so the
    // system is created as part of that hierarchy.
    ParticleSystem* AddSystem(const std::string& name = "Effect", Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) {
            object->transform()->SetParent(parent, false);
        }
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        // Ten seconds are 80 frames, longer than any test here runs, so unless a test shortens it
        // the particle count equals everything emitted so far.
        system->main.startLifetime = 10.0f;
        system->emission.rateOverTime = 0.0f;
        system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on creation
        return system;
    }

    TestWorld world_{kFrame};
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsItsParticlesPerSecondWhileLooping) {
    ParticleSystem* system = AddSystem();
    system->emission.rateOverTime = 10.0f;
    system->main.looping = true;
    system->main.duration = 0.5f;
    system->Play();
    // Eight frames are one second, two cycles of 0.5 s. Ten particles show that the rate runs on
    // across the loop without losing or repeating any.
    world_.Step(8);
    EXPECT_EQ(system->particleCount(), 10);
    world_.Step(8);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleSystemTest, StartDelayHoldsEmissionBack) {
    ParticleSystem* system = AddSystem();
    system->main.startDelay = 0.5f;
    system->emission.bursts = {{0.0f, 4, 1, 0.1f}};
    system->Play();
    // 0.375 s, still inside the delay. The system counts as alive without particles because its
    // emission is yet to come.
    world_.Step(3);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->IsAlive());
    world_.Step(2);
    EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimeForEachCycle) {
    struct Case {
        // Time, count, cycles and interval, in that order. A frame fires what falls at or after
        // its start and before its end, so a burst at 0.25 appears in the third frame. {0, 2, 3,
        // 0.25} fires 2 at 0, 0.25 and 0.5 and counts 2, 2, 4, 4, 6, 6, 6.
        ParticleBurst burst;
        std::vector<int> countsPerFrame;  // after each of the first frames
    };
    const Case cases[] = {
        {{0.0f, 5, 1, 0.1f}, {5, 5, 5, 5}},
        {{0.25f, 3, 1, 0.1f}, {0, 0, 3, 3}},
        {{0.0f, 2, 3, 0.25f}, {2, 2, 4, 4, 6, 6, 6}},
        {{0.0f, 1, 0, 0.125f}, {1, 2, 3, 4}},  // endless cycles
    };
    for (const Case& test : cases) {
        ParticleSystem* system = AddSystem();
        // Longer than any row is watched, so the end of the cycle cannot cut off a burst.
        system->main.duration = 5.0f;
        system->emission.bursts = {test.burst};
        system->Play();
        for (std::size_t frame = 0; frame < test.countsPerFrame.size(); ++frame) {
            world_.Step();
            EXPECT_EQ(system->particleCount(), test.countsPerFrame[frame])
                << "burst at " << test.burst.time << " x" << test.burst.cycles << ", frame " << frame;
        }
    }
}

TEST_F(ParticleSystemTest, LoopingRepeatsBurstsEveryCycle) {
    ParticleSystem* system = AddSystem();
    system->main.looping = true;
    system->main.duration = 0.25f;
    system->emission.bursts = {{0.0f, 3, 1, 0.1f}};
    system->Play();
    // Four frames cover 0 to 0.5 s, which holds two cycles of three particles. The burst at 0.5
    // belongs to the fifth frame.
    world_.Step(4);  // cycles start at 0, 0.25
    EXPECT_EQ(system->particleCount(), 6);
}

TEST_F(ParticleSystemTest, BurstIntervalOfZeroIsBoundedInsteadOfSpawningForever) {
    ParticleSystem* system = AddSystem();
    system->main.duration = 1.0f;
    // Raised far above the expected count, so that the particle cap cannot hide a missing bound on
    // the burst.
    system->main.maxParticles = 100000;
    // Zero cycles means endless and zero interval means no time passes between them, which without
    // a lower limit would never leave the frame.
    system->emission.bursts = {{0.0f, 1, 0, 0.0f}};
    system->Play();
    world_.Step();
    EXPECT_GT(system->particleCount(), 0);
    // A frame of 125 ms holds 125 steps of one millisecond, plus the burst at time 0.
    EXPECT_LE(system->particleCount(), 126);  // at most one every millisecond
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem* system = AddSystem();
    system->main.maxParticles = 7;
    system->emission.bursts = {{0.0f, 20, 1, 0.1f}};
    system->Play();
    world_.Step();
    EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsWhenItsCycleAndParticlesAreOver) {
    ParticleSystem* system = AddSystem();
    system->main.duration = 0.25f;
    system->main.startLifetime = 0.5f;
    system->emission.bursts = {{0.0f, 3, 1, 0.1f}};
    system->Play();
    // Two frames use up the duration of 0.25 s, so emission is over, but the particles live 0.5 s
    // and keep the system alive and playing.
    world_.Step(2);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    EXPECT_TRUE(system->isPlaying());
    // At 0.625 s the particles born in the first frame have passed their lifetime, and with the
    // last of them gone the system stops by itself.
    world_.Step(3);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopBehavioursKeepOrClearTheLiveParticles) {
    for (const auto behavior :
         {ParticleSystemStopBehavior::StopEmitting, ParticleSystemStopBehavior::StopEmittingAndClear}) {
        ParticleSystem* system = AddSystem();
        system->main.looping = true;
        system->emission.rateOverTime = 8.0f;
        system->Play();
        // Rate 8 for 0.25 s gives 2 particles. The four frames after Stop would add 4 more if
        // emission went on.
        world_.Step(2);
        system->Stop(true, behavior);
        world_.Step(4);
        const bool keeps = behavior == ParticleSystemStopBehavior::StopEmitting;
        EXPECT_EQ(system->particleCount(), keeps ? 2 : 0);
        EXPECT_EQ(system->IsAlive(), keeps);
        EXPECT_FALSE(system->isEmitting());
    }
}

TEST_F(ParticleSystemTest, PlayStopClearAndIsAliveReachChildSystems) {
    ParticleSystem* parent = AddSystem("Parent");
    ParticleSystem* child = AddSystem("Child", parent->transform());
    child->emission.bursts = {{0.0f, 2, 1, 0.1f}};
    // False limits the call to this system; the default, used further down, includes the children.
    parent->Play(false);
    world_.Step();
    EXPECT_EQ(child->particleCount(), 0);

    parent->Play();
    world_.Step();
    EXPECT_EQ(child->particleCount(), 2);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    // The parent emits nothing itself, so alone it is dead. Asked together with its children, it
    // is alive through the child's two particles.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());

    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
    // Built by hand because AddSystem turns playOnAwake off. The object is made inactive before
    // the component is added, or the system would start right there.
    GameObject* object = GameObject::Create("Effect");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    EXPECT_FALSE(system->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleSystemTest, GravityAcceleratesParticlesDownwards) {
    ParticleSystem* system = AddSystem();
    system->main.startSpeed = 0.0f;
    system->main.gravityModifier = 2.0f;
    // Emit works without Play, and the world steps still move the particles.
    system->Emit(1);
    world_.Step(4);
    ASSERT_EQ(system->particleCount(), 1);
    // Four frames are 0.5 s, so a doubled gravity of 9.81 gives a velocity of -9.81.
    EXPECT_NEAR(system->particles()[0].velocity.y, -2.0f * 9.81f * 0.5f, 1e-4f);
    EXPECT_LT(system->particles()[0].position.y, 0.0f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWhileWorldParticlesStay) {
    for (const auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        ParticleSystem* system = AddSystem();
        system->main.simulationSpace = space;
        system->main.startSpeed = 0.0f;
        system->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        system->Emit(1);
        world_.Step();
        // No step follows this move, so the difference comes from the space alone: the local
        // particle is placed through the emitter's current transform, while the world particle
        // stays at 5. With zero speed, the centre of the bounds is the particle's own position.
        system->transform()->SetPosition({20.0f, 0.0f, 0.0f});
        const float expected = space == ParticleSystemSimulationSpace::Local ? 20.0f : 5.0f;
        EXPECT_NEAR(system->bounds().center.x, expected, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
    ParticleShape shape;
    shape.radius = 2.0f;
    shape.angle = 30.0f;
    shape.boxSize = {2.0f, 4.0f, 6.0f};
    // Shapes draw at random, so each is sampled many times and held to limits instead of exact
    // values. One shape object serves all types, with only its type switched.
    for (int i = 0; i < 200; ++i) {
        shape.shapeType = ParticleShapeType::Point;
        ParticleShape::Sample point = shape.Draw();
        EXPECT_EQ(point.position, Vector3(0.0f));
        EXPECT_EQ(point.direction, Vector3(0.0f, 0.0f, 1.0f));

        shape.shapeType = ParticleShapeType::Sphere;
        ParticleShape::Sample sphere = shape.Draw();
        EXPECT_LE(glm::length(sphere.position), 2.0f + 1e-4f);
        // A direction that points away from the centre has no negative part along the position;
        // the margin covers rounding.
        EXPECT_GT(glm::dot(sphere.direction, sphere.position), -1e-5f);

        shape.shapeType = ParticleShapeType::Cone;
        ParticleShape::Sample cone = shape.Draw();
        EXPECT_NEAR(cone.position.z, 0.0f, 1e-6f);
        // A direction within 30 degrees of +Z has a z of at least cos 30, about 0.866. The factor
        // turns degrees into radians.
        EXPECT_GE(cone.direction.z, std::cos(30.0f * 0.0174533f) - 1e-4f);

        shape.shapeType = ParticleShapeType::Box;
        ParticleShape::Sample box = shape.Draw();
        // The box is centred on the origin, so the limits are half of 2, 4 and 6.
        EXPECT_LE(std::abs(box.position.x), 1.0f);
        EXPECT_LE(std::abs(box.position.y), 2.0f);
        EXPECT_LE(std::abs(box.position.z), 3.0f);

        shape.shapeType = ParticleShapeType::Circle;
        ParticleShape::Sample circle = shape.Draw();
        EXPECT_EQ(circle.position.z, 0.0f);
        EXPECT_EQ(circle.direction.z, 0.0f);
        EXPECT_LE(glm::length(circle.position), 2.0f + 1e-4f);
        EXPECT_NEAR(glm::length(circle.direction), 1.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, StartRangesAreDrawnWithinTheirBounds) {
    ParticleSystem* system = AddSystem();
    system->main.startSize = {1.0f, 2.0f};
    system->main.startRotation = {-45.0f, 45.0f};
    system->main.startLifetime = {3.0f, 4.0f};
    system->main.startColor = {Color::red, Color::blue};
    // Read back without a step in between, so the values are still the ones drawn at birth.
    system->Emit(100);
    for (const ParticleSystem::Particle& particle : system->particles()) {
        EXPECT_GE(particle.size, 1.0f);
        EXPECT_LE(particle.size, 2.0f);
        EXPECT_GE(particle.rotation, -45.0f);
        EXPECT_LE(particle.rotation, 45.0f);
        EXPECT_GE(particle.lifetime, 3.0f);
        EXPECT_LE(particle.lifetime, 4.0f);
        // The colour is blended from red to blue with one factor for all channels: at 0.3 red is
        // 0.7 and blue 0.3. Channels drawn separately would not add up to 1.
        EXPECT_NEAR(particle.color.r + particle.color.b, 1.0f, 1e-5f);
    }
}

// Drawing: a camera at z = -10 looking along +Z, so right is +X and up is +Y.
class ParticleDrawTest : public ParticleSystemTest {
protected:
    void SetUp() override {
        Window::CreateHeadless(640, 480);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject->AddComponent<Camera>();
    }
    // Runs before the fixture's members are destroyed, so the window closes while the world still
    // exists.
    void TearDown() override { Window::Close(); }
};

TEST_F(ParticleDrawTest, ParticlesAreCameraFacingQuadsInOneBatchWithColourAndSizeOverLifetime) {
    ParticleSystem* system = AddSystem();
    system->main.startSpeed = 0.0f;
    system->main.startSize = 2.0f;
    system->main.startLifetime = 1.0f;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color =
        Gradient({{Color::white, 0.0f}, {Color::white, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system->sizeOverLifetime.enabled = true;
    // Falls from 1 to 0 over the lifetime, as the alpha does. Half way, the start size of 2
    // becomes 1 and the alpha 0.5, about 128 of 255.
    system->sizeOverLifetime.size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    system->Emit(50);
    world_.Step(4);  // half of the lifetime

    const FrameDrawList& frame = Renderer::Get().lastFrame();
    ASSERT_EQ(frame.geometryBatches.size(), 1u);
    // Two triangles for each quad, so 6 indices per particle and 300 in the single batch.
    EXPECT_EQ(frame.geometryBatches[0].indexCount, 50u * 6u);
    const GeometryVertex& first = frame.vertices[0];
    // Vertices 0 and 2 are diagonal corners of the first quad. A side of 1 gives a diagonal of the
    // square root of 2, and equal z values show that the quad lies square to the camera's view
    // along Z.
    const GeometryVertex& opposite = frame.vertices[2];
    EXPECT_NEAR(first.position.z, opposite.position.z, 1e-4f);
    EXPECT_NEAR(glm::distance(first.position, opposite.position), std::sqrt(2.0f) * 1.0f, 1e-3f);
    EXPECT_NEAR(first.color.a, 128, 2);
}

}  // namespace
}  // namespace Engine
