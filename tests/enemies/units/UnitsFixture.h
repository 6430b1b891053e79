/*
 * Sets up the screen, assets, tweens and camera that tests of unit displays share, before the test
 * body runs. Component types are registered first, then the templates are loaded, then objects are
 * made. Time scale, tween state and the main asset database are global, so the destructor resets
 * them for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/tween/Tween.h"
#include "enemies/units/HealthbarBehaviour.h"
#include "enemies/units/IHealth.h"
#include "enemies/units/UnitsTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestWorld.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::Ironpact {

// Plain fields a test can set at will; nothing here clamps current to max.
struct FakeHealth : IHealth {
    float current = 100.0f;
    float max = 100.0f;
    float CurrentHealth() const override { return current; }
    float MaxHealth() const override { return max; }
};

// A 1280x720 screen seen through the shipped game camera (24 m up, tilted 60 degrees, 40 degree field of
// view), live tweens, and the shipped unit templates.
class UnitsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    UnitsFixture() {
        Engine::Screen::SetSize(1280, 720);
        Lumaris::Ironpact::GameSprites::Load();
        Engine::RegisterEngineComponents();
        RegisterUnitsTypes();
        assets_ = std::make_unique<Engine::AssetDatabase>();
        assets_->Load({"templates/units"});
        // SetMain gets a raw pointer while assets_ keeps ownership, so the destructor clears it
        // before assets_ is freed.
        Engine::AssetDatabase::SetMain(assets_.get());
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(300, 30, 0);

        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 24.0f, -4.5f});
        eye->transform()->SetEulerAngles({60.0f, 0.0f, 0.0f});
        camera = eye->AddComponent<Engine::Camera>();
        // From 24 units up at 60 degrees, the view axis meets y = 0 after 24 / sin 60 = 27.7
        // units.
        camera->fieldOfView = 40.0f;
    }
    ~UnitsFixture() override {
        Engine::Time::timeScale = 1.0f;
        Tween::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // A unit at `position` carrying an instance of the named bar template.
    HealthbarBehaviour* SpawnBar(const std::string& templateId, const Engine::Vector3& position = {0, 0, 0}) {
        // The unit field names the latest call's object; an earlier one stays in the scene.
        unit = Engine::GameObject::Create("Unit");
        unit->transform()->SetPosition(position);
        Engine::GameObject* bar =
            Engine::Instantiate(assets_->Get<Engine::ObjectTemplate>(templateId), unit->transform());
        HealthbarBehaviour* found = bar->GetComponentInChildren<HealthbarBehaviour>(true);
        // EXPECT, because a fatal ASSERT needs a function returning void; on failure the caller
        // gets null.
        EXPECT_NE(found, nullptr) << templateId;
        return found;
    }

    Engine::TestWorld world{kFrame};
    Engine::Camera* camera = nullptr;
    Engine::GameObject* unit = nullptr;
    std::unique_ptr<Engine::AssetDatabase> assets_;
};

}  // namespace Lumaris::Ironpact
