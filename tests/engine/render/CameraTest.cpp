/*
 * Checks the camera's conversions between world, viewport and screen space, and how cameras are
 * selected and ordered. The parameterised tests repeat the same checks for perspective and
 * orthographic cameras in several poses. Each test runs in a headless 800 by 600 window, and the
 * pixel values expected below follow from that size.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// One camera set-up; the name becomes part of the test's name.
struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override { Window::CreateHeadless(800, 600); }
    void TearDown() override { Window::Close(); }
    TestWorld world_;
};

// Creates the camera in the current test world, which owns the object; the returned pointer must
// not outlive it.
Camera* MakeCamera(const CameraCase& setup) {
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition(setup.position);
    object->transform()->SetEulerAngles(setup.euler);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = setup.orthographic;
    return camera;
}

TEST_P(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* camera = MakeCamera(GetParam());
    // The points are in the camera's own space with positive z, so they lie in front of it
    // whatever its pose; TransformPoint then carries them into the world.
    for (const Vector3 world :
         {Vector3(0.5f, 0.2f, 3.0f), Vector3(-2.0f, 1.0f, 8.0f), Vector3(3.0f, -1.5f, 20.0f)}) {
        const Vector3 point = camera->transform()->TransformPoint(world);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_NEAR(screen.z, world.z, 1e-3f) << "z is the distance along the view direction";
        // The screen point's z carries the depth back. Without it, x and y would describe a whole
        // ray instead of one point.
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, point), 0.0f, 1e-3f);
    }
}

TEST_P(CameraTest, CentreRayLooksForwardAndViewportCornersMapToScreenCorners) {
    Camera* camera = MakeCamera(GetParam());
    const Ray ray = camera->ScreenPointToRay({400.0f, 300.0f, 0.0f});
    EXPECT_NEAR(glm::dot(ray.direction, camera->transform()->forward()), 1.0f, 1e-4f);
    // Viewport coordinates run from 0 to 1, so (1, 1) at depth 5 must land on pixel (800, 600).
    const Vector3 corner = camera->WorldToScreenPoint(camera->ViewportToWorldPoint({1.0f, 1.0f, 5.0f}));
    EXPECT_NEAR(corner.x, 800.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 600.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest,
                         ::testing::Values(CameraCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"PerspectiveTilted", false, {1, 6, -4}, {50, -30, 0}},
                                           CameraCase{"Orthographic", true, {0, 10, 0}, {90, 0, 0}}),
                         [](const ::testing::TestParamInfo<CameraCase>& each) {
                             return std::string(each.param.name);
                         });

class CameraFacts : public ::testing::Test {
protected:
    void SetUp() override { Window::CreateHeadless(800, 600); }
    void TearDown() override { Window::Close(); }
    TestWorld world_;
};

TEST_F(CameraFacts, PointsRightAndAboveLandRightAndAbove) {
    // The camera stays unrotated at the origin and looks along +Z, so a point at z = 5 is in front
    // of it. Screen y grows upwards from the centre at (400, 300).
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const Vector3 right = camera->WorldToScreenPoint({1.0f, 0.0f, 5.0f});
    const Vector3 up = camera->WorldToScreenPoint({0.0f, 1.0f, 5.0f});
    EXPECT_GT(right.x, 400.0f);
    EXPECT_NEAR(right.y, 300.0f, 1e-3f);
    EXPECT_GT(up.y, 300.0f);
    EXPECT_NEAR(camera->aspect(), 800.0f / 600.0f, 1e-6f);
}

TEST_F(CameraFacts, MainIsTheEnabledCameraTaggedMainCamera) {
    // This camera is enabled but untagged; it must never be returned as a substitute when the
    // tagged one is unavailable.
    GameObject::Create("Other")->AddComponent<Camera>();
    GameObject* mainObject = GameObject::Create("Main");
    mainObject->SetTag("MainCamera");
    auto* mainCamera = mainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), mainCamera);
    mainCamera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    mainCamera->SetEnabled(true);
    // Deactivating the object hides the camera even though the component itself is enabled again.
    mainObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraFacts, CamerasDrawInDepthOrder) {
    // Created in the opposite order to their depths, so a list in creation order would fail.
    auto* late = GameObject::Create("Late")->AddComponent<Camera>();
    late->depth = 5.0f;
    auto* early = GameObject::Create("Early")->AddComponent<Camera>();
    early->depth = -1.0f;
    const std::vector<Camera*> order = Camera::allCameras();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], early);
    EXPECT_EQ(order[1], late);
}

}  // namespace
}  // namespace Engine
