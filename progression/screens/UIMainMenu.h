#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "progression/screens/UISimplePage.h"

namespace Lumaris::Ironpact {

// The menu page: the area of the next level and the play button.
class UIMainMenu : public UISimplePage {
public:
    Engine::Ref<Engine::Text> areaText;
    Engine::Ref<Engine::Button> playButton;

    void Init() override;
    void UpdateLevelText();
};
IRONPACT_REFLECT(UIMainMenu, titleText, areaText, playButton)

}  // namespace Lumaris::Ironpact
