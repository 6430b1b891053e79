#include "progression/screens/UICharacterSuggestion.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Format.h"
#include "gameplay/game/GameController.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {

void UICharacterSuggestion::Init() {
    OnClick(continueButton, [] {
        UIController::HidePage<UICharacterSuggestion>([] { GameController::OnCharacterSugessionClosed(); });
    });
}

void UICharacterSuggestion::SetData(float last, float current, std::string nextCharacterName) {
    lastProgression = last;
    currentProgression = current;
    SetLabel(characterText, std::move(nextCharacterName));
    SetLabel(progressText,
             Engine::Format(PROGRESS_FORMAT,
                            static_cast<int>(std::lround(std::clamp(current, 0.0f, 1.0f) * 100.0f))));
}

}  // namespace Lumaris::Ironpact
