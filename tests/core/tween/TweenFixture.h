#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/util/Format.h"

namespace Lumaris {

// A world stepping frames of 1/8 s (sums of it are exact in floats) with a live tween component, and
// a log of what happened in which frame ("2:done").
class TweenFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 0.125f;

    void Mark(const std::string& label) {
        events.push_back(Engine::Format("{0}:{1}", Engine::Time::frameCount, label));
    }

protected:
    void SetUp() override {
        host = Engine::GameObject::Create("Tween");
        tween = host->AddComponent<Tween>();
        tween->Init(300, 30, 0);
    }
    void TearDown() override { Tween::UnloadStatic(); }
    void Step(int frames = 1) { world.Step(frames); }

    Engine::TestWorld world{kFrame};
    Engine::GameObject* host = nullptr;
    Tween* tween = nullptr;
    std::vector<std::string> events;
};

}  // namespace Lumaris
