#pragma once

#include <functional>
#include <memory>

#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "progression/tutorial/LineNavigationArrowCase.h"
#include "progression/tutorial/TutorialLabelBehaviour.h"

namespace Lumaris::Ironpact {

class IEnemyBehavior;

// The first level's lesson: a line and a label lead to the enemy; its death alone opens the room's
// exits, and a line then leads to the exit until the player leaves the room.
class FirstLevelTutorialGuide {
public:
    static constexpr const char* LABEL_TEXT = "KILL THE ENEMY";

    FirstLevelTutorialGuide() = default;
    ~FirstLevelTutorialGuide();
    FirstLevelTutorialGuide(const FirstLevelTutorialGuide&) = delete;
    FirstLevelTutorialGuide& operator=(const FirstLevelTutorialGuide&) = delete;

    // Takes over the room's exits and points at the enemy; `label` is already showing over it.
    void Start(Engine::Transform* character, IEnemyBehavior* enemy, Engine::Transform* exit,
               TutorialLabelBehaviour* label, std::function<void()> onPlayerLeft);
    void StopListening();
    void DisableArrow();
    void DisableLabel();

    LineNavigationArrowCase* Arrow() const { return arrowCase.get(); }
    TutorialLabelBehaviour* Label() const { return label.Get(); }
    bool IsListening() const { return deathListener >= 0 || exitListener >= 0; }

private:
    void OnEnemyDied(IEnemyBehavior* enemy);
    void OnPlayerExit();
    // The exits open on the death that clears the room, which need not be the tutorial enemy's.
    void OpenExitsOnceRoomIsCleared();
    void StopListeningToDeaths();

    Engine::Ref<Engine::Transform> characterTransform;
    Engine::Ref<Engine::Transform> exitTransform;
    IEnemyBehavior* enemyBehavior = nullptr;  // compared, never followed
    bool isEnemyKilled = false;
    Engine::Ref<TutorialLabelBehaviour> label;
    std::shared_ptr<LineNavigationArrowCase> arrowCase;
    std::function<void()> onPlayerLeft;
    int deathListener = -1;
    int exitListener = -1;
};

}  // namespace Lumaris::Ironpact
