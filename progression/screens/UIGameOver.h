#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "progression/screens/UISimplePage.h"

namespace Lumaris::Ironpact {

// The game-over page: revive for the revive price, or replay the level.
class UIGameOver : public UISimplePage {
public:
    static constexpr const char* REVIVE_TEXT = "REVIVE {0}";

    Engine::Ref<Engine::Button> reviveButton;
    Engine::Ref<Engine::Text> reviveText;
    Engine::Ref<Engine::Button> continueButton;

    void Init() override;
    void PlayShowAnimation() override;
    // A paid revive goes back into the room; an unpaid one replays.
    void Revive(bool success);
    void Replay();

private:
    void TryRevive();
};
IRONPACT_REFLECT(UIGameOver, titleText, reviveButton, reviveText, continueButton)

}  // namespace Lumaris::Ironpact
