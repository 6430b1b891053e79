#pragma once

#include <gtest/gtest.h>

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris {

// A world stepping frames of 1/4 s (sums of it are exact in floats) with a live tween component.
class TweenWorld : public ::testing::Test {
public:
    static constexpr float kFrame = 0.25f;

protected:
    void SetUp() override {
        Engine::GameObject* host = Engine::GameObject::Create("Tween");
        host->AddComponent<Tween>()->Init(300, 30, 10);
    }
    void TearDown() override { Tween::UnloadStatic(); }
    void Step(int frames = 1) { world.Step(frames); }

    Engine::TestWorld world{kFrame};
};

}  // namespace Lumaris
