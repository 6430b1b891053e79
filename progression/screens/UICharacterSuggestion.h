#pragma once

#include <string>

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "progression/screens/UISimplePage.h"

namespace Lumaris::Ironpact {

// Shown after a level that brings the next character nearer: how far the player was and is now on the
// way to it.
class UICharacterSuggestion : public UISimplePage {
public:
    static constexpr const char* PROGRESS_FORMAT = "{0}%";

    Engine::Ref<Engine::Text> characterText;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Button> continueButton;

    void Init() override;
    void SetData(float lastProgression, float currentProgression, std::string nextCharacterName);

    float LastProgression() const { return lastProgression; }
    float CurrentProgression() const { return currentProgression; }

private:
    float lastProgression = 0.0f;
    float currentProgression = 0.0f;
};
IRONPACT_REFLECT(UICharacterSuggestion, titleText, characterText, progressText, continueButton)

}  // namespace Lumaris::Ironpact
