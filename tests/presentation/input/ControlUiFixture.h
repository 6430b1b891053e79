/*
 * Builds the small UI world shared by the control tests and takes it down again. Derived fixtures
 * add their widgets under root, send pointer events through eventSystem or values through pad, and
 * call Frame to advance time or Refresh to update the layout alone. Control is not started here: a
 * derived fixture calls Control::Init with host and its own input type.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/tween/Tween.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/input/Control.h"

namespace Lumaris {

// A 1280x720 screen with one overlay canvas at scale 1, an event system, the tween engine and input.
class ControlUiFixture : public ::testing::Test {
protected:
    // The work is done in the constructor, so it is finished before a derived SetUp runs and can't
    // be lost when SetUp is overridden.
    ControlUiFixture() {
        Engine::Screen::SetSize(1280, 720);
        Engine::Input::Init();
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(64, 8, 8);
        host = Engine::GameObject::Create("Initializer");
        root = Engine::RectTransform::Create("Canvas");
        canvas = root->gameObject()->AddComponent<Engine::Canvas>();
        root->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    // The body runs before the members are destroyed, so the world still exists while Control and
    // Tween are unloaded. The pad goes before Input is shut down.
    ~ControlUiFixture() override {
        Control::UnloadStatic();
        Tween::UnloadStatic();
        pad.reset();
        Engine::Input::Shutdown();
    }

    // With equal anchors, size is the real size. With anchors {0, 0} to {1, 1}, it is added to the
    // parent's size, so {0, 0} fills the parent.
    Engine::Image* AddImage(const std::string& name, Engine::Component* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size) {
        Engine::RectTransform* rect = Engine::RectTransform::Create(name, parent);
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect->gameObject()->AddComponent<Engine::Image>();
    }
    void PlugPad() {
        pad = std::make_unique<Engine::VirtualGamepad>();
        Frame();
    }
    // One frame with the virtual pad's latest values.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::VirtualGamepad::Update();
            world.Step();
        }
    }
    void Refresh() { Engine::Canvas::ForceUpdateCanvases(); }

    Engine::TestWorld world;
    Engine::GameObject* host = nullptr;
    Engine::RectTransform* root = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    std::unique_ptr<Engine::VirtualGamepad> pad;
};

}  // namespace Lumaris
