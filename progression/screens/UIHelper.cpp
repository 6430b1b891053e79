/*
 * Looks up a panel size by character count: 2 gives width 240, while -1 or 6 gives 300.
 */
#include "progression/screens/UIHelper.h"

namespace Lumaris::Ironpact {

Engine::Vector2 UIHelper::GetPanelSize(int charactersCount) {
    if (charactersCount < 0 || charactersCount >= static_cast<int>(PANEL_SIZES.size())) {
        return PANEL_SIZES.back();
    }
    return PANEL_SIZES[static_cast<std::size_t>(charactersCount)];
}

}  // namespace Lumaris::Ironpact
