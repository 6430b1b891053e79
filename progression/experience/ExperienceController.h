#pragma once

#include <cstdint>
#include <memory>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/experience/ExperienceSave.h"

namespace Lumaris::Ironpact {

class ExperienceUIController;

// Keeps the experience level and points in the save, credits the experience of completed levels and
// drives the main menu's experience bar. Points are never spent; at most one level is gained per gain,
// and never past the table's last row.
class ExperienceController : public Engine::Behaviour {
public:
    static const std::int32_t FLOATING_TEXT_HASH;
    static const std::int32_t SAVE_HASH;
    // Where the "+N" text rises, from the character.
    static constexpr Engine::Vector3 FLOATING_TEXT_OFFSET{3.0f, 6.0f, 0.0f};

    Engine::RecordRef<ExperienceDatabase> database;
    // The main menu's bar; when unset at start-up, the one on the main menu page.
    Engine::Ref<ExperienceUIController> expUI;

    static SimpleCallback OnExperienceGained;
    static SimpleCallback OnLevelIncreased;

    // Called once by the game controller's start order; sets the game loop's experience hook.
    void Initialise();
    void OnDestroy() override;

    static ExperienceController* Instance() { return instance.Get(); }
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int ExperiencePoints();
    static void SetExperiencePoints(int points);

    const ExperienceLevelData& CurrentLevelData() const;
    const ExperienceLevelData& NextLevelData() const;

    static void GainXPPoints(int amount);
    void GainExperience(int amount);
    static int GetXpPointsRequiredForLevel(int level);
    // Developer tool: that level with exactly its requirement.
    static void SetLevelDev(int level);

    ExperienceUIController* ExpUI() const;
    const ExperienceDatabase* Database() const { return database.Get(); }

private:
    static Engine::Ref<ExperienceController> instance;
    std::shared_ptr<ExperienceSave> save;
};

IRONPACT_REFLECT(ExperienceController, database)

}  // namespace Lumaris::Ironpact
