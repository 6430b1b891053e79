/*
 * Credits gained points to the save, raises the level when the next row's threshold is met, and
 * tells the bar, the floating text and the listeners. Initialise has to run first: it publishes
 * the instance that the static methods work through and links the game loop and the characters to
 * them. Without an instance the getters answer with defaults and the setters do nothing.
 * GainExperience is the one path that checks for a level-up; the plain setters only store.
 */
#include "progression/experience/ExperienceController.h"

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/characters/CharactersController.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/ui/UIController.h"
#include "progression/experience/ExperienceHook.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {
namespace {

// Falls back to the world origin when there is no character or transform, so a gain can still be
// shown.
Engine::Vector3 CharacterPosition() {
    const ICharacterBehaviour* character = ICharacterBehaviour::Live();
    const Engine::Transform* transform = character ? character->CharacterTransform() : nullptr;
    return transform ? transform->position() : Engine::Vector3(0.0f);
}

}  // namespace

const std::int32_t ExperienceController::FLOATING_TEXT_HASH = Engine::StringHash::Of("Stars");
const std::int32_t ExperienceController::SAVE_HASH = Engine::StringHash::Of("Experience");
SimpleCallback ExperienceController::OnExperienceGained;
SimpleCallback ExperienceController::OnLevelIncreased;
Engine::Ref<ExperienceController> ExperienceController::instance;

void ExperienceController::Initialise() {
    // Leaving before instance is set keeps the static methods on their defaults, so none of them
    // reaches a null database.
    if (!database) {
        Engine::Debug::LogError("[Experience] No experience database is set; experience is not kept");
        return;
    }
    instance = this;
    save = SaveController::GetSaveObject<ExperienceSave>(SAVE_HASH);
    if (!save) {
        save = std::make_shared<ExperienceSave>();  // no save controller: a run that keeps nothing
    }
    database->Init();
    if (!expUI && UIController::Instance()) {
        if (auto* menu = UIController::GetPage<UIMainMenu>()) {
            expUI = menu->gameObject()->GetComponentInChildren<ExperienceUIController>(true);
        }
    }
    if (ExperienceUIController* ui = expUI.Get()) {
        ui->Init(this);
    }
    ExperienceHook::Set({&ExperienceController::GainXPPoints, &ExperienceController::ExperiencePoints,
                         &ExperienceController::GetXpPointsRequiredForLevel});
    // Characters unlock by the experience level; without this link every run would read level 1.
    CharactersController::SetExperienceLevelSource(&ExperienceController::CurrentLevel);
}

void ExperienceController::OnDestroy() {
    // Only the published controller clears the hook; destroying another one must not cut off the
    // live one.
    if (instance.Get() == this) {
        instance = nullptr;
        ExperienceHook::Clear();
    }
}

ExperienceUIController* ExperienceController::ExpUI() const {
    return expUI.Get();
}

int ExperienceController::CurrentLevel() {
    const ExperienceController* live = instance.Get();
    return live ? live->save->CurrentLevel() : 1;
}

void ExperienceController::SetCurrentLevel(int level) {
    if (ExperienceController* live = instance.Get()) {
        live->save->SetCurrentLevel(level);
    }
}

int ExperienceController::ExperiencePoints() {
    const ExperienceController* live = instance.Get();
    return live ? live->save->CurrentExperiencePoints() : 0;
}

void ExperienceController::SetExperiencePoints(int points) {
    if (ExperienceController* live = instance.Get()) {
        live->save->SetCurrentExperiencePoints(points);
    }
}

const ExperienceLevelData& ExperienceController::CurrentLevelData() const {
    return database->GetDataForLevel(CurrentLevel());
}

const ExperienceLevelData& ExperienceController::NextLevelData() const {
    return database->GetDataForLevel(CurrentLevel() + 1);
}

void ExperienceController::GainXPPoints(int amount) {
    if (ExperienceController* live = instance.Get()) {
        live->GainExperience(amount);
    }
}

void ExperienceController::GainExperience(int amount) {
    // Points are a running total and so are the thresholds, so nothing is subtracted on a
    // level-up. With level 1, 8 points and a second row at 10, a gain of 5 gives 13 points and
    // level 2.
    SetExperiencePoints(ExperiencePoints() + amount);
    const Engine::Vector3 position = CharacterPosition();
    FloatingTextController::SpawnFloatingText(FLOATING_TEXT_HASH, position + FLOATING_TEXT_OFFSET,
                                              Engine::Format("+{0}", amount));
    if (ExperienceUIController* ui = expUI.Get()) {
        // The callback may run after the bar is gone, so it holds a Ref and asks it again instead
        // of keeping the raw pointer.
        Engine::Ref<ExperienceUIController> bar = ui;
        ui->PlayXpGainedAnimation(amount, position, [bar] {
            if (ExperienceUIController* live = bar.Get()) {
                live->UpdateUI(false);
            }
        });
    }
    // Past the last row the next row is the last one again; the level stays at the table's end.
    const bool pastTable = CurrentLevel() >= static_cast<int>(database->ExperienceData().size());
    // With rows at 0, 10 and 20, a gain of 25 from level 1 and 0 points stops at level 2; the next
    // gain lifts it to 3.
    if (!pastTable && ExperiencePoints() >= NextLevelData().ExperienceRequired()) {
        SetCurrentLevel(CurrentLevel() + 1);
        OnLevelIncreased.Invoke();
    }
    // Raised after the level check, so its listeners read the new level.
    OnExperienceGained.Invoke();
}

int ExperienceController::GetXpPointsRequiredForLevel(int level) {
    const ExperienceController* live = instance.Get();
    return live ? live->database->GetDataForLevel(level).ExperienceRequired() : 0;
}

void ExperienceController::SetLevelDev(int level) {
    SetCurrentLevel(level);
    // Without matching points the next gain would compare the old total with the new level's next
    // row.
    SetExperiencePoints(GetXpPointsRequiredForLevel(level));
    OnLevelIncreased.Invoke();
}

}  // namespace Lumaris::Ironpact
