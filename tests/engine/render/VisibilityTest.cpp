/*
 * Draws headless frames and checks which cube renderers a camera saw in the last one. SetUp opens
 * a 640x480 window without a screen and puts a camera at z = -10; the tests place cubes around it,
 * call world_.Step() to draw a frame, and then read isVisible(). That answer comes from drawn
 * frames, so a move, a new camera or a re-enabled renderer shows up only after another Step.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Headless frames give the same visibility answers as windowed ones: both build the same frame.
class VisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window::CreateHeadless(640, 480);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = cameraObject->AddComponent<Camera>();
    }
    void TearDown() override { Window::Close(); }

    MeshRenderer* AddCube(const Vector3& position, int layer = 0) {
        GameObject* object = GameObject::Create("Cube");
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>(PrimitiveType::Cube);
        return object->AddComponent<MeshRenderer>();
    }

    TestWorld world_;
    Camera* camera_ = nullptr;
};

TEST_F(VisibilityTest, ARendererIsVisibleOnlyWhileACameraSeesIt) {
    struct Case {
        const char* name;
        Vector3 position;
        int layer;
        int cullingMask;
        bool visible;
    };
    // A mask of -1 has every layer bit set. A cube on layer 8 needs bit 8: 1 << 8 holds only that
    // bit and shows it, while ~(1 << 8) holds every other bit and hides it, although the cube is
    // straight ahead.
    const Case cases[] = {
        {"in front, every layer", {0.0f, 0.0f, 0.0f}, 0, -1, true},
        {"partly inside the left edge", {-8.0f, 0.0f, 0.0f}, 0, -1, true},
        {"far to the side", {40.0f, 0.0f, 0.0f}, 0, -1, false},
        {"behind the camera", {0.0f, 0.0f, -20.0f}, 0, -1, false},
        {"beyond the far plane", {0.0f, 0.0f, 2000.0f}, 0, -1, false},
        {"in front, its layer in the mask", {0.0f, 0.0f, 0.0f}, 8, 1 << 8, true},
        {"in front, its layer masked out", {0.0f, 0.0f, 0.0f}, 8, ~(1 << 8), false},
    };
    for (const Case& each : cases) {
        camera_->cullingMask = each.cullingMask;
        MeshRenderer* cube = AddCube(each.position, each.layer);
        EXPECT_FALSE(cube->isVisible()) << each.name << ": nothing was drawn since it was made";
        world_.Step();
        EXPECT_EQ(cube->isVisible(), each.visible) << each.name;
        // Removed at once rather than at the end of a frame, so the next case draws without this
        // cube.
        DestroyImmediate(cube->gameObject());
    }
}

TEST_F(VisibilityTest, VisibilityFollowsMovesCamerasAndDisabling) {
    MeshRenderer* cube = AddCube({0.0f, 0.0f, 0.0f});
    world_.Step();
    ASSERT_TRUE(cube->isVisible());

    cube->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    world_.Step();
    EXPECT_FALSE(cube->isVisible()) << "moved out of view";

    GameObject* second = GameObject::Create("Side camera");
    // The same offset of 10 along z that the first camera has from the origin, now in front of the
    // cube at x = 100.
    second->transform()->SetPosition({100.0f, 0.0f, -10.0f});
    second->AddComponent<Camera>();
    world_.Step();
    EXPECT_TRUE(cube->isVisible()) << "any camera counts";

    cube->SetEnabled(false);
    // Read without a Step in between: disabling clears the answer immediately, whereas enabling
    // needs a new frame.
    EXPECT_FALSE(cube->isVisible()) << "a disabled renderer is seen by no camera";
    cube->SetEnabled(true);
    world_.Step();
    EXPECT_TRUE(cube->isVisible());

    second->SetActive(false);
    world_.Step();
    EXPECT_FALSE(cube->isVisible()) << "its only viewer was switched off";
}

}  // namespace
}  // namespace Engine
