#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "progression/tutorial/BaseTutorial.h"
#include "progression/tutorial/FirstLevelTutorialGuide.h"
#include "progression/tutorial/TutorialBaseSave.h"
#include "progression/tutorial/TutorialLabelBehaviour.h"

namespace Lumaris::Ironpact {

class ICharacterBehaviour;

// The first level's lesson as a scene object with its own exit and label. No scene of the game carries
// one and nothing starts it.
class FirstLevelTutorial : public BaseTutorial {
public:
    static inline const Engine::Vector3 LABEL_OFFSET{0.0f, 20.0f, 0.0f};

    Engine::Ref<Engine::Transform> finishPointTransform;
    Engine::Ref<TutorialLabelBehaviour> tutorialLabelBehaviour;

    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    int Progress() const override { return saveData ? saveData->progress : 0; }

    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    void Unload() override;

    // Starts the level's play at once, without the menu's fade.
    static void ForceGameStart();

    bool IsCompleted() const { return isCompleted; }
    const FirstLevelTutorialGuide& Guide() const { return guide; }

private:
    std::shared_ptr<TutorialBaseSave> saveData;
    ICharacterBehaviour* characterBehaviour = nullptr;
    bool isCompleted = false;
    FirstLevelTutorialGuide guide;
};
IRONPACT_REFLECT(FirstLevelTutorial, tutorialId, finishPointTransform, tutorialLabelBehaviour)

}  // namespace Lumaris::Ironpact
