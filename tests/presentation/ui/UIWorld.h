/*
 * Builds the scene that UI tests share and takes down the static state they leave behind. The
 * constructor makes the tween component, the tagged camera and the UI root; a test then adds
 * pages, the controller or other objects and moves time on with Step. Overlay, notch area,
 * raycaster and tweens are reached through static calls, so the destructor clears them before the
 * world itself goes.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/tween/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ui/NotchSaveArea.h"
#include "presentation/ui/Overlay.h"
#include "presentation/ui/UIController.h"
#include "presentation/ui/WorldSpaceRaycaster.h"

namespace Lumaris {

// A 720x1280 portrait screen seen by a main camera, frames of 1/4 s with a live tween component, and
// the root of a main canvas (canvas, scaler) for a UI controller.
class UIWorld : public ::testing::Test {
public:
    static constexpr float kFrame = 0.25f;

protected:
    UIWorld() {
        Engine::Screen::SetSize(720, 1280);
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(300, 30, 10);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        root = Engine::RectTransform::Create("UI");
        canvas = root->gameObject()->AddComponent<Engine::Canvas>();
        scaler = root->gameObject()->AddComponent<Engine::CanvasScaler>();
        scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = Engine::Vector2(1080.0f, 1920.0f);
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    ~UIWorld() override {
        Overlay::Clear();
        NotchSaveArea::UnloadStatic();
        WorldSpaceRaycaster::UnloadStatic();
        Tween::UnloadStatic();
        // Drops a safe area that a test may have set, as the screen is static as well.
        Engine::Screen::SetSafeArea(std::nullopt);
    }

    // A page child of the UI root with its own canvas and raycaster.
    template <typename TPage, typename... Args>
    TPage* AddPage(const std::string& name, Args&&... args) {
        // Canvas and raycaster are added before the page, so the page finds them on its object
        // from the start.
        Engine::RectTransform* rect = Engine::RectTransform::Create(name, root);
        rect->gameObject()->AddComponent<Engine::Canvas>();
        rect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        return rect->gameObject()->template AddComponent<TPage>(std::forward<Args>(args)...);
    }

    UIController* AddController() { return root->gameObject()->AddComponent<UIController>(); }

    void Step(int frames = 1) { world.Step(frames); }

    // Built before the constructor body, which creates its objects in it, and destroyed after the
    // destructor body, so the static clean-up still has a world. The pointers below do not own
    // what they point to.
    Engine::TestWorld world{kFrame};
    Engine::Camera* camera = nullptr;
    Engine::RectTransform* root = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::CanvasScaler* scaler = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
};

}  // namespace Lumaris
