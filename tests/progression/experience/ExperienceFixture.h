/*
 * Builds the scene an experience test runs in. The constructor registers the component and record
 * types and loads the shipped star data, LoadTable writes a threshold table chosen by the test,
 * and StartExperience starts the save and a controller over that table. LoadTable has to come
 * first, because the controller's database reference is made from the asset database it creates.
 * MakeBar wires the bar and its stars and keeps the result in bar_, which the small read helpers
 * dereference, so they need StartExperience(true) or a MakeBar call before them.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/save/SaveFixture.h"
#include "core/tween/Tween.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/characters/CharactersTypes.h"
#include "presentation/particles/ParticlesTypes.h"
#include "presentation/ui/SlicedFilledImage.h"
#include "presentation/ui/UITypes.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceStarsManager.h"
#include "progression/experience/ExperienceTypes.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/previews/GameSprites.h"

// A started save, a tween host and an experience controller over a table written for the test, with
// the game's star template and flight data; `WithBar` adds the main menu's bar and its stars.
class ExperienceFixture : public SaveFixture {
protected:
    ExperienceFixture() {
        Lumaris::Ironpact::GameSprites::Load();
        Engine::RegisterEngineComponents();
        Lumaris::RegisterUITypes();
        Lumaris::RegisterParticlesTypes();
        Lumaris::Ironpact::RegisterCharactersTypes();
        Lumaris::Ironpact::RegisterExperienceTypes();
        tweenHost_ = Engine::GameObject::Create("Tween");
        tweenHost_->AddComponent<Lumaris::Tween>()->Init(300, 30, 0);
        // Reads two folders that hold the flight data and the star template MakeBar refers to; the
        // thresholds come from table_ instead.
        shipped_.Load({"records/experience", "templates/experience"});
    }
    // The tween state is static and would outlive this object, so it is dropped before the next
    // test's constructor sets up its own host.
    ~ExperienceFixture() override { Lumaris::Tween::UnloadStatic(); }

    // The thresholds, e.g. "0, 50, 120".
    void LoadTable(const std::string& thresholds) {
        // The list is split at commas and the pieces are pasted in as they are: "0, 50" becomes
        // {"experienceRequired":0},{"experienceRequired": 50}. The space left before 50 is
        // harmless in JSON, and an empty list gives an empty array.
        std::string rows;
        std::string number;
        std::istringstream list(thresholds);
        while (std::getline(list, number, ',')) {
            rows.append(rows.empty() ? "" : ",")
                .append(R"({"experienceRequired":)")
                .append(number)
                .append("}");
        }
        std::filesystem::create_directories(folder_ / "assets" / "records");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Load reads it.
        std::ofstream(folder_ / "assets" / "records" / "experience.json")
            << R"({"id": "table", "type": "ExperienceDatabase", "experienceData": [)" << rows << "]}";
        // A second call destroys the database of the first, so a controller already started over
        // the old table must not be used after it.
        table_ = std::make_unique<Engine::AssetDatabase>(folder_ / "assets");
        table_->Load({"records"});
    }

    // Starts the controller over the table (after a save of level and points when given).
    Lumaris::Ironpact::ExperienceController* StartExperience(bool withBar = false) {
        Start();
        auto* holder = Engine::GameObject::Create("Scripts Holder");
        auto* controller = holder->AddComponent<Lumaris::Ironpact::ExperienceController>();
        // Both the table and the bar are assigned before Initialise runs, so the controller finds
        // them in place from the start.
        controller->database =
            Engine::RecordRef<Lumaris::Ironpact::ExperienceDatabase>("table", table_.get());
        if (withBar) {
            controller->expUI = MakeBar();
        }
        controller->Initialise();
        return controller;
    }

    Lumaris::Ironpact::ExperienceUIController* MakeBar() {
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080.0f, 1920.0f});
        canvas->AddComponent<Engine::Canvas>();
        auto child = [](Engine::GameObject* parent, const char* name) {
            auto* object = Engine::GameObject::Create(name);
            object->AddComponent<Engine::RectTransform>();
            object->transform()->SetParent(parent->transform(), false);
            return object;
        };
        Engine::GameObject* barObject = child(canvas, "Bar");
        bar_ = barObject->AddComponent<Lumaris::Ironpact::ExperienceUIController>();
        bar_->expProgressFillImage = child(barObject, "Fill")->AddComponent<Lumaris::SlicedFilledImage>();
        bar_->expProgressBackFillImage =
            child(barObject, "Back Fill")->AddComponent<Lumaris::SlicedFilledImage>();
        bar_->expLevelText = child(barObject, "Level")->AddComponent<Engine::Text>();
        bar_->expProgressText = child(barObject, "Progress")->AddComponent<Engine::Text>();
        Engine::GameObject* holder = child(canvas, "Stars Holder");
        Engine::GameObject* icon = child(barObject, "Star Icon");
        Engine::GameObject* starsObject = child(canvas, "Stars");
        starsObject->SetActive(false);  // its pools start on Awake, once it is set up
        // Added while its object is switched off, which leaves time to fill in the fields below
        // before Awake.
        auto* stars = starsObject->AddComponent<Lumaris::Ironpact::ExperienceStarsManager>();
        stars->starsData = Engine::RecordRef<Lumaris::Ironpact::ExperienceStarsFlightData>(
            "experience_stars_flight", &shipped_);
        stars->starUIPrefab = Engine::RecordRef<Engine::ObjectTemplate>("experience_star_ui", &shipped_);
        stars->starsHolder = holder->GetComponent<Engine::RectTransform>();
        stars->starIconTransform = icon->transform();
        starsObject->SetActive(true);
        bar_->starsManager = stars;
        return bar_;
    }

    float MainFill() const { return bar_->expProgressFillImage->fillAmount(); }
    float BackFill() const { return bar_->expProgressBackFillImage->fillAmount(); }
    std::string LevelText() const { return bar_->expLevelText->text(); }
    std::string ProgressText() const { return bar_->expProgressText->text(); }
    std::size_t StarsInFlight() const { return bar_->starsManager->StarsInfo().size(); }

    Engine::GameObject* tweenHost_ = nullptr;
    Engine::AssetDatabase shipped_;
    // Null until LoadTable has run.
    std::unique_ptr<Engine::AssetDatabase> table_;
    // Null until MakeBar has run; the scene object is not deleted by the fixture itself.
    Lumaris::Ironpact::ExperienceUIController* bar_ = nullptr;
};
