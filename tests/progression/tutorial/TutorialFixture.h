/*
 * Builds what the tutorial tests share: registered game types, the loaded asset database, a
 * started save controller and a tween service. The tutorial controller is not part of that setup;
 * a test that needs one calls StartController.
 */
#pragma once

#include <memory>

#include "app/GameTypes.h"
#include "core/extensions/DistanceToggle.h"
#include "core/pool/PoolManager.h"
#include "core/save/SaveFixture.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/previews/GameSprites.h"
#include "progression/tutorial/TutorialCanvasController.h"
#include "progression/tutorial/TutorialController.h"

// The shipped tutorial templates over a headless world: a tutorial controller with its canvas, label
// pool and line arrow pool, started the way the game controller starts it.
class TutorialFixture : public SaveFixture {
protected:
    // Types are registered before the database loads, since records name their types and those
    // names have to resolve. The database is then made the main one before the save controller and
    // the tween service start.
    TutorialFixture() {
        Lumaris::Ironpact::GameSprites::Load();
        Lumaris::Ironpact::RegisterGameTypes();
        assets_ = std::make_unique<Engine::AssetDatabase>();
        assets_->Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(assets_.get());
        Start();
        Engine::GameObject* host = Engine::GameObject::Create("Services");
        host->AddComponent<Lumaris::Tween>()->Init(100, 10, 10);
    }
    // The scene is reset first, so its objects go while the tween and pool services they may use
    // still exist. The main database pointer is cleared in the body because assets_, a member, is
    // destroyed only after it.
    ~TutorialFixture() override {
        Engine::SceneManager::Reset();
        Lumaris::Ironpact::TutorialController::UnloadStatic();
        Lumaris::DistanceToggle::Unload();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // The canvas and both prefabs are set before Initialise, which works from them. The returned
    // controller belongs to its holder object in the scene, so callers must not delete it.
    Lumaris::Ironpact::TutorialController* StartController() {
        Engine::GameObject* canvasObject =
            Engine::Instantiate(assets_->Get<Engine::ObjectTemplate>("tutorial_canvas"), nullptr);
        Engine::GameObject* holder = Engine::GameObject::Create("Scripts Holder");
        auto* controller = holder->AddComponent<Lumaris::Ironpact::TutorialController>();
        controller->tutorialCanvasController =
            canvasObject->GetComponent<Lumaris::Ironpact::TutorialCanvasController>();
        controller->navigationArrowController.lineArrowPrefab = {"line_navigation_arrow", assets_.get()};
        controller->labelPrefab = {"tutorial_label", assets_.get()};
        controller->Initialise();
        return controller;
    }

    std::unique_ptr<Engine::AssetDatabase> assets_;
};
