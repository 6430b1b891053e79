/*
 * Checks how stick input becomes movement, facing and footstep sounds. The tests write the
 * fixture's control.input, step the world by frames or seconds, and read back the character's
 * speed, position and rotation. Expected speeds are computed from the character's own movement
 * settings, so tuning those values does not by itself break the ramp checks. One test builds a
 * small navigation mesh to see a wall stop the character. The footstep tests use a second fixture
 * that opens a loopback audio device and counts the pooled sources holding the footstep clip.
 */
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "presentation/audio/AudioClips.h"
#include "presentation/audio/AudioController.h"
#include "presentation/audio/AudioSourceCase.h"
#include "support/AudioSignal.h"
#include "tests/gameplay/character/GunFixture.h"

namespace Lumaris::Ironpact {
namespace {

class CharacterMovementTest : public CharacterFixture {
protected:
    // Runs after the CharacterFixture base is constructed, so the world already exists and every
    // test of this fixture starts with a spawned character.
    CharacterBehaviour* character = SpawnCharacter();
    const MovementSettings& Running() const { return character->Graphics()->MovementSettings(); }
};

// The longest x along the axis whose squared length is still at most `limit`.
float LongestWithin(float limit) {
    float x = std::sqrt(limit);
    // The square root is rounded, so its square can land slightly above the limit. Stepping down
    // one float at a time gives an input that is truly at or below the threshold and not past it
    // by a rounding error.
    while (x * x > limit) {
        x = std::nextafter(x, 0.0f);
    }
    return x;
}

TEST_F(CharacterMovementTest, InputAtOrBelowTheDeadZoneIsNoInput) {
    const struct {
        float squaredLength;
        bool moves;
    } cases[] = {{0.1f, false}, {0.11f, true}};
    for (const auto& input : cases) {
        SCOPED_TRACE(input.squaredLength);
        control.input = {LongestWithin(input.squaredLength), 0.0f, 0.0f};
        const Engine::Vector3 start = character->transform()->position();
        world.Step(10);
        EXPECT_EQ(character->IsMoving(), input.moves);
        EXPECT_EQ(Engine::Vectors::Distance(character->transform()->position(), start) > 0.0f, input.moves);
        // Releasing the stick must clear speed and velocity within a single step, with no slowing
        // down; it also gives the next case a standing start.
        control.input = Engine::Vector3{0.0f};
        world.Step();
        EXPECT_FALSE(character->IsMoving());
        EXPECT_EQ(character->Speed(), 0.0f);
        EXPECT_EQ(character->MovementVelocity(), Engine::Vector3{0.0f});
    }
}

// The speed ramps by the acceleration toward the stick's share of the top speed; the step also scales
// by the stick, so half a stick covers a quarter of the ground.
TEST_F(CharacterMovementTest, SpeedRampsTowardTheStickAndHalfAStickCoversAQuarter) {
    const float top = Running().MoveSpeed;
    const float perFrame = Running().Acceleration * kFrame;
    control.input = {1.0f, 0.0f, 0.0f};
    world.Step();
    // The minimum covers settings whose acceleration would reach the top speed within the first
    // frame.
    EXPECT_NEAR(character->Speed(), std::min(perFrame, top), 1e-4f);
    StepSeconds(1.0);
    EXPECT_NEAR(character->Speed(), top, 1e-4f);

    control.input = {0.5f, 0.0f, 0.0f};
    world.Step();
    // Slowing down uses the same ramp, one perFrame step at a time, and the maximum keeps the
    // expected value from falling under the new target of half the top speed.
    EXPECT_NEAR(character->Speed(), std::max(top - perFrame, top * 0.5f), 1e-4f);
    StepSeconds(1.0);
    EXPECT_NEAR(character->Speed(), top * 0.5f, 1e-4f);
    const float x = character->transform()->position().x;
    StepSeconds(1.0);
    // Half the top speed, scaled again by the half stick, is 0.5 * 0.5 = 0.25 of the top speed
    // over one second. Measuring starts after the ramp has settled, so the tolerance need not
    // absorb it.
    EXPECT_NEAR(character->transform()->position().x - x, top * 0.25f, 0.05f);
}

TEST_F(CharacterMovementTest, RunningFacesTheInputAlsoWithATarget) {
    // The target lies along +x and the input points to -z, so the final facing shows which of the
    // two won.
    ScriptedEnemy* enemy = SpawnEnemy({3.0f, 0.0f, 0.0f});
    world.Step(2);
    ASSERT_EQ(character->ClosestEnemyBehaviour(), enemy);
    control.input = {0.0f, 0.0f, -1.0f};
    StepSeconds(1.5);
    EXPECT_NEAR(character->transform()->forward().z, -1.0f, 0.01f);
    EXPECT_NEAR(character->transform()->forward().y, 0.0f, 1e-4f);
}

TEST_F(CharacterMovementTest, StandingItTurnsOnlyAboutTheVerticalTowardTheTarget) {
    ScriptedEnemy* enemy = SpawnEnemy({4.0f, 0.0f, 0.0f});
    // The enemy is detected at ground level first and raised afterwards.
    world.Step();
    enemy->transform()->SetPosition({4.0f, 3.0f, 0.0f});  // raised: the turn must stay level
    // Read before the step, because the look point moves from its previous place by a fraction of
    // the remaining distance; the expected value can't be rebuilt from the new position.
    const Engine::Vector3 lookBefore = character->PlayerTarget()->position();
    world.Step();
    const float t = std::clamp(kFrame * character->MovementSettings().RotationSpeed, 0.0f, 1.0f);
    const Engine::Vector3 expected = Engine::Vectors::Lerp(lookBefore, enemy->transform()->position(), t);
    EXPECT_NEAR(Engine::Vectors::Distance(character->PlayerTarget()->position(), expected), 0.0f, 1e-3f);
    StepSeconds(2.0);
    const Engine::Vector3 forward = character->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(character->transform()->up().y, 1.0f, 1e-5f);
}

// On a walkable floor the agent keeps the character out of a wall it runs into.
TEST_F(CharacterMovementTest, AWallHoldsTheCharacter) {
    Engine::GameObject* level = Engine::GameObject::Create("[LEVEL]");
    const auto box = [level](const Engine::Vector3& at, const Engine::Vector3& size) {
        Engine::GameObject* object = Engine::GameObject::Create("Box");
        object->SetLayer(Engine::LayerMask::NameToLayer("Ground"));
        // The surface collects its children, so a box outside the level object would be left out
        // of the mesh.
        object->transform()->SetParent(level->transform(), false);
        object->transform()->SetPosition(at);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    };
    box({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    // Centred at z = 3 and 1 deep, the wall has its near face at z = 2.5. The floor box is centred
    // at -0.5 and 1 high, which puts its top at y = 0.
    box({0.0f, 1.0f, 3.0f}, {10.0f, 2.0f, 1.0f});
    Engine::NavMeshData data;
    auto* surface = level->AddComponent<Engine::NavMeshSurface>();
    surface->collectObjects = Engine::CollectObjects::Children;
    surface->layerMask = 1 << Engine::LayerMask::NameToLayer("Ground");
    surface->SetNavMeshData(&data);
    surface->agentSettings.agentRadius = 0.4f;
    ASSERT_TRUE(surface->BuildNavMesh());
    character->SetPosition({0.0f, 0.0f, 0.0f});
    // The agent needs a mesh to stand on, so it is activated after the build and after the
    // character is placed on the floor.
    character->ActivateAgent();
    ASSERT_TRUE(character->agent->isOnNavMesh());

    control.input = {0.0f, 0.0f, 1.0f};
    StepSeconds(2.0);
    EXPECT_TRUE(character->IsMoving());
    // With an agent radius of 0.4 the centre should stop near 2.5 - 0.4 = 2.1; the bound of 2.2
    // leaves 0.1 of slack. The lower bound of 1.5 shows that the character did run up to the wall.
    EXPECT_LT(character->transform()->position().z, 2.5f - 0.3f);
    EXPECT_GT(character->transform()->position().z, 1.5f);
    character->agent->SetEnabled(false);  // off the surface before the data goes
}

}  // namespace
}  // namespace Lumaris::Ironpact

namespace Lumaris::Ironpact {
namespace {

// Sounds on the loopback device last until the test renders, so every footstep holds a source of its own.
class FootstepTest : public GunFixture {
protected:
    FootstepTest() {
        EXPECT_TRUE(Engine::AudioDevice::OpenLoopback(44100));
        clips.FootStepSound = Engine::AudioClip::FromPcm("footstep", AudioSignal::Tone(300.0f, 1.0f, 44100));
        AudioController::Init(&clips, 4);
    }
    ~FootstepTest() override {
        // The controller's sources are released while the device is still open. This also happens
        // before the clips member is destroyed, since Init was given its address.
        AudioController::UnloadStatic();
        Engine::AudioDevice::Close();
    }

    int Footsteps() const {
        int count = 0;
        for (const AudioSourceCase& source : AudioController::AudioSourcesPool()) {
            // A pool entry may have no source, so that is tested before its clip is read.
            count += source.AudioSource() && source.AudioSource()->clip() == clips.FootStepSound ? 1 : 0;
        }
        return count;
    }

    AudioClips clips;
};

TEST_F(FootstepTest, OneFootstepOnStartingAndThenOneEveryHalfSecond) {
    CharacterBehaviour* character = SpawnCharacter();
    world.Step();
    EXPECT_EQ(Footsteps(), 0);
    control.input = {1.0f, 0.0f, 0.0f};
    world.Step();
    EXPECT_EQ(Footsteps(), 1);
    // Stops just short of the half second, so the count must still be the one step played on
    // starting.
    StepSeconds(0.49);
    EXPECT_EQ(Footsteps(), 1);
    StepSeconds(1.1);  // three more half seconds (each ends on the first frame past it)
    EXPECT_EQ(Footsteps(), 4);
    control.input = Engine::Vector3{0.0f};
    StepSeconds(1.0);
    EXPECT_EQ(Footsteps(), 4);
    EXPECT_FALSE(character->IsMoving());
}

}  // namespace
}  // namespace Lumaris::Ironpact
