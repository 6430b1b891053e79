/*
 * Runs the camera controller in a simulated world at 60 frames per second and checks priorities,
 * target following, look-ahead, enemy lean and shake. The fixture builds a Menu and a Main virtual
 * camera, hands both to the controller and creates a character that the controller learns about
 * once a test passes it to SetMainTarget. Most calls go through the controller's static functions,
 * so the fixture has to set that global state up again before a test uses it. Tests then step
 * world_ and read the internal target, the brain's transform or the noise gain.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/tween/Tween.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraNoise.h"
#include "engine/vcam/VirtualCamera.h"
#include "presentation/camera/CameraController.h"

namespace Lumaris::Ironpact {
namespace {

using Engine::Vector3;

// Compares by straight-line distance instead of axis by axis, so one tolerance bounds the combined
// error of x, y and z. The coordinates are streamed because a failed distance check alone would
// not show which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_LT(Engine::Vectors::Distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(64, 8, 8);

        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<Engine::Camera>();
        brain_ = cameraObject->AddComponent<Engine::CameraBrain>();
        // A cut with zero blend time puts the brain on the live camera at once, so position checks
        // need a single step and never see a half-blended view.
        brain_->defaultBlend = {Engine::CameraBlendStyle::Cut, 0.0f};
        controller_ = cameraObject->AddComponent<CameraController>();
        controller_->cameraBrain = brain_;
        // The order matters: the first entry is the one Init makes live, so tests start with Menu
        // active and Main inactive. The list and the brain must be assigned before Init reads
        // them.
        controller_->virtualCameras = {MakeCase(CameraType::Menu, {0, 8, -8}),
                                       MakeCase(CameraType::Main, {0, 12, -4})};
        controller_->Init();

        // The character stands away from the origin, so a target that really moved to it can be
        // told apart from one still resting at zero.
        character_ = Engine::GameObject::Create("Character")->transform();
        character_->SetPosition({2, 0, 3});
    }
    // Runs before the fixture's members are destroyed, so the static tween state is released while
    // world_ still exists.
    void TearDown() override { Tween::UnloadStatic(); }

    // Builds one camera object with its noise component and returns the entry that links it to a
    // type. The gain starts at 0, so the noise adds no movement until a shake raises it.
    VirtualCameraCase MakeCase(CameraType type, const Vector3& offset) {
        Engine::GameObject* object = Engine::GameObject::Create(type == CameraType::Menu ? "Menu" : "Main");
        auto* camera = object->AddComponent<Engine::VirtualCamera>();
        camera->followOffset = offset;
        object->AddComponent<Engine::CameraNoise>()->amplitudeGain = 0.0f;
        VirtualCameraCase cameraCase;
        cameraCase.cameraType = type;
        cameraCase.virtualCamera = camera;
        return cameraCase;
    }

    // Looks the camera up through the controller's static registry, so it also checks that Init
    // registered the type.
    int Priority(CameraType type) { return CameraController::GetCamera(type)->VirtualCamera()->priority(); }

    Engine::TestWorld world_{1.0f / 60.0f};
    Engine::CameraBrain* brain_ = nullptr;
    CameraController* controller_ = nullptr;
    Engine::Transform* character_ = nullptr;
};

// The brain stays disabled after Init because no real target is set yet; SetMainTarget is what
// switches it on. Until then MainTarget falls back to the internal target.
TEST_F(CameraControllerTest, InitMakesTheFirstCameraLiveAndCreatesTheInternalTarget) {
    EXPECT_EQ(Priority(CameraType::Menu), CameraController::ACTIVE_CAMERA_PRIORITY);
    EXPECT_EQ(Priority(CameraType::Main), CameraController::UNACTIVE_CAMERA_PRIORITY);
    EXPECT_FALSE(brain_->enabled());
    ASSERT_NE(CameraController::InternalTarget(), nullptr);
    EXPECT_EQ(CameraController::InternalTarget()->gameObject()->name(), "[Internal Camera Target]");
    EXPECT_EQ(CameraController::MainTarget(), CameraController::InternalTarget());
    EXPECT_EQ(CameraController::MainCamera(), controller_->GetComponent<Engine::Camera>());

    world_.Step(30);  // with no real target the internal target does not lead itself away
    ExpectNear(CameraController::InternalTarget()->position(), {0, 0, 0});
}

TEST_F(CameraControllerTest, EnableCameraSwitchesPrioritiesOnlyForAnotherType) {
    CameraController::EnableCamera(CameraType::Main);
    EXPECT_EQ(Priority(CameraType::Main), 100);
    EXPECT_EQ(Priority(CameraType::Menu), 0);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->CameraType(), CameraType::Main);

    // The value 7 is a marker that EnableCamera would not choose itself. If enabling the active
    // type ran the full switch again, Menu would drop back to 0 and the marker would be lost.
    CameraController::GetCamera(CameraType::Menu)->VirtualCamera()->SetPriority(7);
    CameraController::EnableCamera(CameraType::Main);  // already active: nothing is touched
    EXPECT_EQ(Priority(CameraType::Menu), 7);

    CameraController::EnableCamera(CameraType::Menu);
    EXPECT_EQ(Priority(CameraType::Menu), 100);
    EXPECT_EQ(Priority(CameraType::Main), 0);
}

// Checks the state right after the call, before any frame has run: the internal target must
// already be at (2, 0, 3) instead of gliding there from the origin. Both cameras follow and look
// at that internal target, never at the character itself, so inactive cameras are aimed correctly
// too.
TEST_F(CameraControllerTest, SetMainTargetPointsEveryCameraAtTheInternalTargetAndCutsThere) {
    CameraController::EnableCamera(CameraType::Main);
    CameraController::SetMainTarget(character_);
    EXPECT_TRUE(brain_->enabled());
    ExpectNear(CameraController::InternalTarget()->position(), {2, 0, 3});
    for (CameraType type : {CameraType::Menu, CameraType::Main}) {
        Engine::VirtualCamera* camera = CameraController::GetCamera(type)->VirtualCamera();
        EXPECT_EQ(camera->follow.Get(), CameraController::InternalTarget());
        EXPECT_EQ(camera->lookAt.Get(), CameraController::InternalTarget());
    }
    // With the shift on, the step would start moving the internal target ahead of the character.
    // Switched off, the expected position is simply target plus offset: (2, 0, 3) + (0, 12, -4) =
    // (2, 12, -1).
    CameraController::SetCameraShiftState(false);
    world_.Step();
    ExpectNear(brain_->transform()->position(), Vector3(2, 0, 3) + Vector3(0, 12, -4));
}

// The lead is measured as internal target minus character, so it does not depend on where the
// character stands. Facing along x leads by up to 4 units, facing along z by up to 1. After 3 s,
// twelve times the 0.25 s time constant, the remainder is far below the allowed 0.01 in x.
TEST_F(CameraControllerTest, LookAheadFollowsTheFacingWithTheDefaultTuning) {
    struct Case {
        Vector3 facing;
        float seconds;
        Vector3 minLead;
        Vector3 maxLead;
    };
    // After 0.25 s the lead covers about 1 - e^-1 of the way (63 %; 64 % with frame steps).
    const Case cases[] = {
        {{1, 0, 0}, 0.25f, {4 * 0.62f, 0, 0}, {4 * 0.66f, 0, 0}},
        {{1, 0, 0}, 3.0f, {3.99f, 0, 0}, {4.0f, 0, 0}},
        {{0, 0, 1}, 3.0f, {0, 0, 0.999f}, {0, 0, 1.0f}},  // depth lead is only one unit
    };
    for (const Case& c : cases) {
        // Builds new objects and repoints character_ and controller_ for the next case. Without it
        // the lead reached in the previous case would carry over, and the 0.25 s case measures
        // growth from zero.
        SetUp();
        character_->SetForward(c.facing);
        CameraController::SetMainTarget(character_);
        world_.StepSeconds(c.seconds);
        const Vector3 lead = CameraController::InternalTarget()->position() - character_->position();
        for (int axis = 0; axis < 3; ++axis) {
            // The extra 1e-4 absorbs rounding, which matters on the axes whose minimum and maximum
            // are both 0.
            EXPECT_GE(lead[axis], c.minLead[axis] - 1e-4f) << c.seconds << " axis " << axis;
            EXPECT_LE(lead[axis], c.maxLead[axis] + 1e-4f) << c.seconds << " axis " << axis;
        }
    }
}

TEST_F(CameraControllerTest, EnemyShiftLeansTowardsTheEnemyAndLetsGoWhenCleared) {
    character_->SetForward({1, 0, 0});
    Engine::Transform* enemy = Engine::GameObject::Create("Enemy")->transform();
    // The enemy is placed at a right angle to the facing, so its pull shows up in z alone and the
    // look-ahead in x alone. Ten units away, it still shifts the target by just one unit, giving
    // (4, 0, -1).
    enemy->SetPosition(character_->position() + Vector3(0, 0, -10));
    CameraController::SetMainTarget(character_);
    CameraController::SetEnemyTarget(enemy);
    world_.StepSeconds(4.0);
    ExpectNear(CameraController::InternalTarget()->position() - character_->position(), {4, 0, -1});

    // Destroying the enemy without calling SetEnemyTarget again shows that the controller notices
    // the loss itself: z returns to 0 while the x lead of 4 stays.
    Engine::Destroy(enemy->gameObject());
    world_.StepSeconds(4.0);
    ExpectNear(CameraController::InternalTarget()->position() - character_->position(), {4, 0, 0});
}

TEST_F(CameraControllerTest, InternalTargetStaysWhenTheCharacterIsGone) {
    CameraController::SetMainTarget(character_);
    world_.Step(10);
    Engine::Destroy(character_->gameObject());
    world_.Step();  // the character is still there for the rest of the frame it was destroyed in
    ASSERT_EQ(CameraController::MainTarget(), nullptr);
    // Sampled after the frame in which the character vanished, since the target could still move
    // during that frame. From here on it must hold its place and not jump to the origin.
    const Vector3 last = CameraController::InternalTarget()->position();
    world_.Step(10);
    ExpectNear(CameraController::InternalTarget()->position(), last);
}

// Reads the noise gain of the Main camera. A shake animates this gain even while Menu is the live
// camera, which is why tests that check the gain alone don't enable Main.
class ShakeTest : public CameraControllerTest {
protected:
    float Amplitude() { return CameraController::GetCamera(CameraType::Main)->Noise()->amplitudeGain; }
    // The highest amplitude seen while stepping.
    float PeakOver(double seconds) {
        float peak = 0.0f;
        const double end = world_.Now() + seconds;
        // The small margin stops rounding in the clock from adding an extra step when the time
        // lands just short of the end.
        while (world_.Now() < end - 1e-9) {
            world_.Step();
            peak = std::max(peak, Amplitude());
        }
        return peak;
    }
};

// The peak is 2 * 0.8 = 1.6. The times passed to Shake add up to 0.04 + 0.04 + 0.3 = 0.38 s, so
// the gain still holds at 0.2 s and is back at 0 by 0.45 s.
TEST_F(ShakeTest, ShakePeaksAtTwiceTheGainThenFadesToZero) {
    VirtualCameraCase* main = CameraController::GetCamera(CameraType::Main);
    main->Shake(0.04f, 0.04f, 0.3f, 0.8f);
    EXPECT_FLOAT_EQ(PeakOver(0.2), 1.6f);
    EXPECT_FLOAT_EQ(Amplitude(), 1.6f);  // holding
    world_.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Amplitude(), 0.0f);
}

TEST_F(ShakeTest, ASecondShakeRestartsFromZeroAndCancelsTheFirstFadeOut) {
    VirtualCameraCase* main = CameraController::GetCamera(CameraType::Main);
    main->Shake(0.04f, 0.04f, 0.3f, 0.8f);
    // Starts the second shake while the first one holds its peak of 1.6. One frame later the gain
    // must be below 1.0, which proves that the new shake restarts from 0 instead of easing down
    // from 1.6.
    world_.StepSeconds(0.1);
    ASSERT_FLOAT_EQ(Amplitude(), 1.6f);

    main->Shake(0.04f, 0.04f, 0.3f, 0.5f);
    world_.Step();
    EXPECT_GT(Amplitude(), 0.0f);
    EXPECT_LT(Amplitude(), 1.0f);  // climbing again from 0 towards the new peak
    // The first shake would have faded out 0.34 s after it began; the second still holds its peak then.
    EXPECT_FLOAT_EQ(PeakOver(0.3), 1.0f);
    EXPECT_FLOAT_EQ(Amplitude(), 1.0f);
    // Takes the second shake to about 0.52 s, well past its total of 0.38 s.
    world_.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Amplitude(), 0.0f);
}

TEST_F(ShakeTest, ShakeMovesTheCameraOnlyWhileItRuns) {
    CameraController::EnableCamera(CameraType::Main);
    CameraController::SetCameraShiftState(false);
    CameraController::SetMainTarget(character_);
    Engine::CameraNoise* noise = CameraController::GetCamera(CameraType::Main)->Noise();
    // Shaking is limited to x and y. Amplitude and frequency are set while the gain is still 0, so
    // the camera must rest exactly at target plus offset before the shake.
    noise->positionAmplitude = {0.3f, 0.3f, 0.0f};
    noise->frequency = 5.0f;
    world_.Step();
    const Vector3 rest = Vector3(2, 0, 3) + Vector3(0, 12, -4);
    ExpectNear(brain_->transform()->position(), rest);

    CameraController::GetCamera(CameraType::Main)->Shake(0.04f, 0.04f, 0.3f, 1.4f);
    world_.StepSeconds(0.2);
    EXPECT_GT(Engine::Vectors::Distance(brain_->transform()->position(), rest), 1e-3f);
    // At 0.5 s the shake is over, and the camera must be back at its rest position with no
    // leftover offset.
    world_.StepSeconds(0.3);
    ExpectNear(brain_->transform()->position(), rest);
}

}  // namespace
}  // namespace Lumaris::Ironpact
