#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/save/SaveFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "progression/skins/GenericSkinDatabase.h"
#include "progression/skins/SkinController.h"
#include "progression/skins/SkinsTypes.h"

// A skin record kind and two category kinds of the tests' own: the game defines none.
class HatSkin : public Lumaris::AbstractSkinData {
public:
    std::string colour;
};
IRONPACT_REFLECT_DERIVED(HatSkin, Lumaris::AbstractSkinData, colour)

class HatSkinDatabase : public Lumaris::GenericSkinDatabase<HatSkin> {};
IRONPACT_REFLECT_DERIVED(HatSkinDatabase, Lumaris::GenericSkinDatabase<HatSkin>)

class CoatSkinDatabase : public Lumaris::GenericSkinDatabase<HatSkin> {};
IRONPACT_REFLECT_DERIVED(CoatSkinDatabase, Lumaris::GenericSkinDatabase<HatSkin>)

// A started save controller and a skin controller over three categories: hats (Cap, Crown, Shared),
// coats (Cape, Shared, Cloak) and an empty one, connected in that order by the controller's template.
class SkinsFixture : public SaveFixture {
protected:
    SkinsFixture() {
        Engine::RecordTypes::Register<HatSkinDatabase, Lumaris::AbstractSkinDatabase>("HatSkinDatabase");
        Engine::RecordTypes::Register<CoatSkinDatabase, Lumaris::AbstractSkinDatabase>("CoatSkinDatabase");
        Lumaris::RegisterSkinsTypes();
        std::filesystem::create_directories(records_.Path() / "records");
        std::ofstream(records_.Path() / "records" / "skins.json") << R"([
            {"id": "hats", "type": "HatSkinDatabase",
             "skins": [{"id": "Cap", "colour": "red"}, {"id": "Crown"}, {"id": "Shared"}]},
            {"id": "coats", "type": "CoatSkinDatabase", "skins": [{"id": "Cape"}, {"id": "Shared"}, {"id": "Cloak"}]},
            {"id": "empty", "type": "CoatSkinDatabase", "skins": []},
            {"id": "skins_controller", "type": "ObjectTemplate", "name": "Skins",
             "components": [{"type": "SkinController", "handler": {"skinProviders": ["hats", "coats", "empty"]}}]}
        ])";
    }
    ~SkinsFixture() override { Lumaris::SkinController::UnloadStatic(); }

    // Loads the categories afresh (as a new run would) and starts a controller on them.
    Lumaris::SkinController& StartSkins() {
        database_ = std::make_unique<Engine::AssetDatabase>(records_.Path());
        database_->Load({"records"});
        controller_ = Engine::Instantiate(database_->Get<Engine::ObjectTemplate>("skins_controller"))
                          ->GetComponent<Lumaris::SkinController>();
        controller_->Init();
        return *controller_;
    }

    // Starts the save controller and the skins again from the file, as the next run would.
    Lumaris::SkinController& ReloadSkins() {
        Engine::DestroyImmediate(controller_->gameObject());
        Restart();
        return StartSkins();
    }

    Lumaris::AbstractSkinDatabase& Category(const std::string& id) const {
        return database_->Get<Lumaris::AbstractSkinDatabase>(id);
    }
    std::string SelectedIn(const std::string& category) const {
        Lumaris::ISkinData* skin = controller_->GetSelectedSkin(&Category(category));
        return skin ? skin->ID() : "none";
    }

    Engine::TempFolder records_;
    std::unique_ptr<Engine::AssetDatabase> database_;
    Lumaris::SkinController* controller_ = nullptr;
};
