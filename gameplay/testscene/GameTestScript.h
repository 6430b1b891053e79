#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris {
class UIPage;
}

namespace Lumaris::Ironpact {

// A test fixture that plays the game scene by itself: presses play, kills the room's stand-in enemies
// one after another (the stand-in character walks to the open exits) and continues on the complete
// page; or, with `dieAfter` set, lets the character die that long after play and replays. Pages are
// answered `pageDelay` after they appear.
class GameTestScript : public Engine::Behaviour {
public:
    float playDelay = 1.5f;
    float killInterval = 0.4f;
    float pageDelay = 1.0f;
    float dieAfter = 0.0f;
    int levelsToPlay = 1;

    void Update() override;

private:
    void OnMenu();
    void WhilePlaying();

    float timer = 0.0f;
    float playTime = 0.0f;
    int levelsStarted = 0;
    bool died = false;
    const UIPage* lastShownPage = nullptr;  // compared only, never followed
};
IRONPACT_REFLECT(GameTestScript, playDelay, killInterval, pageDelay, dieAfter, levelsToPlay)

}  // namespace Lumaris::Ironpact
