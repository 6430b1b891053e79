#pragma once

#include <utility>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/scene/Ref.h"
#include "progression/upgradepages/CharacterPanelUI.h"

namespace Lumaris::Ironpact {

// One step of the character page's reveal: the panel scrolled to, what starts there, and how long the
// reveal stays on it.
struct CharacterDynamicAnimation {
    CharacterDynamicAnimation(CharacterPanelUI* characterPanel, float delay,
                              SimpleCallback onAnimationStarted)
        : CharacterPanel(characterPanel), Delay(delay), OnAnimationStarted(std::move(onAnimationStarted)) {}

    Engine::Ref<CharacterPanelUI> CharacterPanel;
    float Delay;
    SimpleCallback OnAnimationStarted;
};

}  // namespace Lumaris::Ironpact
