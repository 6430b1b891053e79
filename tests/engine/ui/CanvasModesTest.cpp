/*
 * Puts the canvas in front of a camera, then out in the world, and checks that layout, hit testing
 * and drawing agree on where it is. The fixture supplies a camera that is off the origin and
 * tilted, so a canvas that ignored the camera's pose would miss the expected points. Tests set the
 * canvas fields, call Refresh, then project positions back to pixels through that camera.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

class CanvasModesTest : public UiFixture {
protected:
    CanvasModesTest() {
        GameObject* eye = GameObject::Create("Camera");
        // The world-space test sets no worldCamera, so the pointer has to find this camera as the
        // main one.
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({3, 2, -10});
        eye->transform()->SetEulerAngles({10, 20, 0});
        camera = eye->AddComponent<Camera>();
    }

    Camera* camera = nullptr;
};

TEST_F(CanvasModesTest, ACameraCanvasFillsTheViewAtItsPlaneDistance) {
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 50.0f;
    Image* corner = AddImage("Corner", root, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
    Refresh();
    const Vector3 centre = camera->WorldToScreenPoint(root->transform()->position());
    EXPECT_NEAR(centre.z, 50.0f, 1e-3f);
    const Rect screen = RectTransformUtility::ScreenRect(*corner->rectTransform(), camera);
    EXPECT_NEAR(screen.xMin(), 0.0f, 0.05f);
    EXPECT_NEAR(screen.yMin(), 0.0f, 0.05f);
    EXPECT_NEAR(screen.xMax(), 100.0f, 0.05f);
    EXPECT_NEAR(screen.yMax(), 100.0f, 0.05f);

    eventSystem->ProcessPointer(-1, {50, 50}, true, false);
    EXPECT_EQ(eventSystem->pointerData(-1)->pointerCurrentRaycast.gameObject.Get(), corner->gameObject());
    // Pixel (50, 50) is far from the view centre, so its ray meets the plane at an angle and runs
    // further than the 50 units measured straight ahead.
    EXPECT_GT(eventSystem->pointerData(-1)->pointerCurrentRaycast.distance, 50.0f) << "along the slanted ray";

    // A full step is needed before lastFrame holds draw commands for this canvas.
    world.Step();
    bool drawnInCameraPass = false;
    const FrameDrawList& frame = Renderer::Get().lastFrame();
    for (const CameraPass& pass : frame.passes) {
        if (pass.camera != camera) {
            continue;
        }
        for (const DrawCommand& command : pass.commands) {
            drawnInCameraPass = drawnInCameraPass || command.kind == DrawCommand::Kind::Geometry;
            // The index refers to geometryBatches for Geometry commands, so the kind is checked
            // before the lookup.
            if (command.kind == DrawCommand::Kind::Geometry) {
                EXPECT_TRUE(frame.geometryBatches[command.index].depthTest)
                    << "scene objects nearer than the plane stay in front of the canvas";
            }
        }
    }
    EXPECT_TRUE(drawnInCameraPass);
}

TEST_F(CanvasModesTest, AWorldCanvasKeepsItsOwnPlacementAndIsHitThroughTheMainCamera) {
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    root->transform()->SetPosition({0, 0, 20});
    root->transform()->SetLocalScale(Vector3(0.01f));
    // At scale 0.01 these units give a canvas 4 x 2 in the world.
    root->SetSizeDelta({400, 200});
    Image* panel = AddImage("Panel", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Refresh();
    EXPECT_EQ(root->rect().size(), Vector2(400, 200)) << "not driven by the screen";
    const Vector3 screen = camera->WorldToScreenPoint(root->transform()->position());
    eventSystem->ProcessPointer(-1, Vector2(screen), false, false);
    EXPECT_EQ(eventSystem->pointerData(-1)->pointerEnter.Get(), panel->gameObject());
}

}  // namespace
}  // namespace Engine
