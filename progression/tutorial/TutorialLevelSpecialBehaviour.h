/*
 * Declares a tutorial that is also a level hook: the level drives it through the OnLevel methods,
 * while TutorialController handles it as an ITutorial. Progress is kept in the save record and the
 * state of the current run in plain fields, so the active, finished and progress queries fall back
 * to false or 0 while no record has been fetched.
 */
#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gameplay/level/LevelSpecialBehaviour.h"
#include "progression/tutorial/FirstLevelTutorialGuide.h"
#include "progression/tutorial/ITutorial.h"
#include "progression/tutorial/TutorialBaseSave.h"

namespace Lumaris::Ironpact {

class ICharacterBehaviour;
class UIGame;

// The first level's tutorial, carried by the level's data: it points at the first room's enemy, keeps
// the exits shut until that enemy died, then points at the exit; the pause button is hidden meanwhile.
class TutorialLevelSpecialBehaviour : public LevelSystem::LevelSpecialBehaviour, public ITutorial {
public:
    static constexpr const char* MISSING_ROOM_PART_FORMAT =
        "[Tutorial] The first room has no {0}; the tutorial is skipped and the exits open as usual";
    // Added to the enemy's position: one at (4, 0, 2) gets its label at (4, 3, 2).
    static inline const Engine::Vector3 LABEL_OFFSET{0.0f, 3.0f, 0.0f};

    // Serves both as the key GetTutorial searches by and as the choice of save record, so two
    // tutorials with the same value would share their progress.
    Ironpact::TutorialID tutorialId = Ironpact::TutorialID::FirstLevel;

    void OnLevelInitialised() override;
    void OnLevelLoaded() override;
    void OnLevelUnloaded() override;
    void OnLevelStarted() override;

    Ironpact::TutorialID TutorialID() const override { return tutorialId; }
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }

    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override;

    const FirstLevelTutorialGuide& Guide() const { return guide; }

private:
    void SetPauseButtonShown(bool shown) const;

    // Covers the current level build only, whereas the record's isFinished carries over between
    // builds.
    bool isInitialised = false;
    // The room's first exit, or null when it has none; looked up again at each OnLevelLoaded.
    Engine::Ref<Engine::Transform> finishPointTransform;
    std::shared_ptr<TutorialBaseSave> saveData;
    // Not owned; taken from ICharacterBehaviour::Live() when the tutorial starts.
    ICharacterBehaviour* characterBehaviour = nullptr;
    Engine::Ref<UIGame> gameUI;
    FirstLevelTutorialGuide guide;
};
IRONPACT_REFLECT(TutorialLevelSpecialBehaviour, tutorialId)

}  // namespace Lumaris::Ironpact
