/*
 * Steps a world in fixed 0.1-second frames and checks which virtual camera is live and what pose
 * the brain gives the real camera. Virtual cameras follow and look at a shared target, priority
 * picks the live one, and the brain cuts or blends to it on each step. Priorities and positions
 * changed between steps reach the brain's transform only at the next Step. With the target at the
 * origin, a virtual camera's offset is also its expected position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraNoise.h"
#include "engine/vcam/VirtualCamera.h"

namespace Engine {
namespace {

// Prints both points because a failure is reported at the line in this helper, not at the call
// that passed them.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(Vectors::Distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Moves its object in LateUpdate, as game code placing a camera target does.
class LateMover : public Behaviour {
public:
    Vector3 step{0.0f};
    void LateUpdate() override { transform()->Translate(step, false); }
};

class VirtualCameraTest : public ::testing::Test {
protected:
    // With frames of 0.1 seconds, Step(5) advances half a second; the blend and damping numbers in
    // the tests depend on it.
    VirtualCameraTest() : world_(0.1f) {}

    // Leaves damping and lens at their defaults. The order of calls matters between cameras of
    // equal priority, since the latest SetPriority wins.
    VirtualCamera* AddVirtualCamera(const char* name, const Vector3& offset, int priority) {
        GameObject* object = GameObject::Create(name);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->follow = target_->transform();
        camera->lookAt = target_->transform();
        camera->followOffset = offset;
        camera->SetPriority(priority);
        return camera;
    }

    // The brain drives the Camera on its own object, so both components are added here. The time
    // is the blend length in seconds.
    CameraBrain* AddBrain(CameraBlendStyle style, float time) {
        GameObject* object = GameObject::Create("Main Camera");
        object->AddComponent<Camera>();
        auto* brain = object->AddComponent<CameraBrain>();
        brain->defaultBlend = {style, time};
        return brain;
    }

    // Must stay declared before target_: members are initialised in this order, and the target is
    // created in this world.
    TestWorld world_;
    GameObject* target_ = GameObject::Create("Target");
};

TEST_F(VirtualCameraTest, LiveCameraIsTheHighestPriorityThenTheNewest) {
    // No camera exists yet, so this also requires that cameras from tests run earlier have gone
    // from the live choice.
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
    VirtualCamera* menu = AddVirtualCamera("Menu", {0, 5, -5}, 10);
    VirtualCamera* main = AddVirtualCamera("Main", {0, 10, -2}, 0);
    EXPECT_EQ(VirtualCamera::Live(), menu);

    main->SetPriority(100);
    EXPECT_EQ(VirtualCamera::Live(), main);
    menu->SetPriority(100);  // equal priorities: the one set last wins
    EXPECT_EQ(VirtualCamera::Live(), menu);

    // Disabling the component and deactivating its whole object both take a camera out of the
    // choice; the next best one takes over, or null if none is left.
    menu->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), main);
    main->gameObject()->SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST_F(VirtualCameraTest, BrainCutsToTheFirstLiveCameraWithItsFramingAndLens) {
    target_->transform()->SetPosition({3, 0, 4});
    VirtualCamera* main = AddVirtualCamera("Main", {0, 10, -10}, 10);
    main->lookAtOffset = {0, 1, 0};
    main->fieldOfView = 40.0f;
    CameraBrain* brain = AddBrain(CameraBlendStyle::Linear, 1.0f);

    world_.Step();

    // The brain has a one-second blend, but with no earlier camera to blend from, the first frame
    // goes straight to the live one.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), main);
    // The target (3, 0, 4) plus the offset (0, 10, -10).
    ExpectNear(brain->transform()->position(), {3, 10, -6});
    // lookAtOffset raises the aimed-at point to (3, 1, 4) without moving the camera, so the view
    // direction is (0, -9, 10) normalised.
    const Vector3 aim = Vectors::Normalized(Vector3(3, 1, 4) - Vector3(3, 10, -6));
    ExpectNear(brain->transform()->forward(), aim);
    EXPECT_FLOAT_EQ(brain->GetComponent<Camera>()->fieldOfView, 40.0f);
}

TEST_F(VirtualCameraTest, PriorityChangeBlendsFromTheShownPose) {
    VirtualCamera* menu = AddVirtualCamera("Menu", {0, 0, -10}, 100);
    VirtualCamera* main = AddVirtualCamera("Main", {10, 0, -10}, 0);
    CameraBrain* brain = AddBrain(CameraBlendStyle::Linear, 1.0f);
    world_.Step();
    ExpectNear(brain->transform()->position(), {0, 0, -10});

    // No step runs between the two changes, so the brain meets only the final priorities and
    // starts a single blend.
    menu->SetPriority(0);
    main->SetPriority(100);
    world_.Step(5);  // half of the one-second blend
    EXPECT_TRUE(brain->IsBlending());
    // Linear: 0.5 of the way from x = 0 to x = 10, with the other axes equal in both poses.
    ExpectNear(brain->transform()->position(), {5, 0, -10});

    world_.Step(5);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(brain->transform()->position(), {10, 0, -10});
}

TEST_F(VirtualCameraTest, EaseInOutBlendStartsSlowly) {
    VirtualCamera* menu = AddVirtualCamera("Menu", {0, 0, -10}, 100);
    VirtualCamera* main = AddVirtualCamera("Main", {10, 0, -10}, 0);
    CameraBrain* brain = AddBrain(CameraBlendStyle::EaseInOut, 2.0f);
    world_.Step();
    menu->SetPriority(0);
    main->SetPriority(100);
    // Five frames are 0.5 of 2 seconds, and 0.15625 * 10 gives the expected x of 1.5625, where a
    // linear blend would already be at 2.5.
    world_.Step(5);  // a quarter of the blend: smoothstep(0.25) = 0.15625
    ExpectNear(brain->transform()->position(), {1.5625f, 0, -10});
}

TEST_F(VirtualCameraTest, ReenabledBrainSnapsInsteadOfBlending) {
    VirtualCamera* menu = AddVirtualCamera("Menu", {0, 0, -10}, 100);
    VirtualCamera* main = AddVirtualCamera("Main", {10, 0, -10}, 0);
    CameraBrain* brain = AddBrain(CameraBlendStyle::Linear, 1.0f);
    world_.Step();
    menu->SetPriority(0);
    main->SetPriority(100);
    world_.Step(2);
    // Stops here if no blend is running, since the checks below would then prove nothing about
    // interrupting one.
    ASSERT_TRUE(brain->IsBlending());

    brain->SetEnabled(false);
    brain->transform()->SetPosition({50, 50, 50});
    world_.Step();
    ExpectNear(brain->transform()->position(), {50, 50, 50});  // a disabled brain leaves the camera alone

    brain->SetEnabled(true);
    world_.Step();
    EXPECT_FALSE(brain->IsBlending());
    // Neither the old blend, 0.2 seconds in, nor the pose set by hand is carried on: the brain
    // lands on the live camera at once.
    ExpectNear(brain->transform()->position(), {10, 0, -10});
}

TEST_F(VirtualCameraTest, BrainSeesTargetsMovedInLateUpdateTheSameFrame) {
    // The target moves by 1 on x in each frame's LateUpdate. A brain that ran before it would
    // trail by one unit, far beyond the tolerance.
    target_->AddComponent<LateMover>()->step = {1, 0, 0};
    AddVirtualCamera("Main", {0, 5, 0}, 10);
    CameraBrain* brain = AddBrain(CameraBlendStyle::Cut, 0.0f);
    world_.Step(3);
    ExpectNear(brain->transform()->position(), target_->transform()->position() + Vector3(0, 5, 0));
}

TEST_F(VirtualCameraTest, FollowDampingClosesTheGapExponentially) {
    VirtualCamera* main = AddVirtualCamera("Main", {0, 0, -10}, 10);
    main->followDamping = 0.5f;
    CameraBrain* brain = AddBrain(CameraBlendStyle::Cut, 0.0f);
    world_.Step();  // the first frame lands on the target
    ExpectNear(brain->transform()->position(), {0, 0, -10});

    target_->transform()->SetPosition({10, 0, 0});
    world_.Step();
    // Damping acts as a time constant: the gap shrinks by exp(-dt / damping) per frame. With 0.1 /
    // 0.5 about 18% closes, so the camera moves roughly 1.81 of the 10 units.
    const float closed = 10.0f * (1.0f - std::exp(-0.1f / 0.5f));
    ExpectNear(brain->transform()->position(), {closed, 0, -10});
}

TEST_F(VirtualCameraTest, NoiseScalesWithTheAmplitudeGain) {
    VirtualCamera* main = AddVirtualCamera("Main", {0, 0, -10}, 10);
    auto* noise = main->gameObject()->AddComponent<CameraNoise>();
    noise->positionAmplitude = {0.5f, 0.5f, 0.0f};
    noise->rotationAmplitude = {2.0f, 2.0f, 0.0f};
    noise->frequency = 3.0f;
    // Zero gain silences the noise despite the amplitudes, so the first step must show the plain
    // camera pose.
    noise->amplitudeGain = 0.0f;
    CameraBrain* brain = AddBrain(CameraBlendStyle::Cut, 0.0f);

    world_.Step();
    ExpectNear(brain->transform()->position(), {0, 0, -10});
    EXPECT_LT(Quaternions::Angle(brain->transform()->rotation(), main->transform()->rotation()), 1e-3f);

    noise->amplitudeGain = 1.0f;
    // Both offsets are read without a step between them, so they sample the noise at the same
    // moment and can differ only by the gain.
    const Vector3 unitOffset = noise->PositionOffset();
    noise->amplitudeGain = 1.6f;
    ExpectNear(noise->PositionOffset(), unitOffset * 1.6f);
    world_.Step();
    EXPECT_GT(Vectors::Distance(brain->transform()->position(), {0, 0, -10}), 1e-3f);
    // Amplitude times gain bounds the shake: 0.5 * 1.6 = 0.8 units on x. The check before it makes
    // sure the noise reaches the real camera at all.
    EXPECT_LE(std::abs(brain->transform()->position().x), 0.5f * 1.6f + 1e-4f);
}

}  // namespace
}  // namespace Engine
