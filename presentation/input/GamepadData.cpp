/*
 * Builds a lookup map from the listed glyphs and answers icon queries from it.
 */
#include "presentation/input/GamepadData.h"

namespace Lumaris {

void GamepadData::Init() {
    // emplace keeps existing entries, so without clearing, a repeated Init would retain old
    // glyphs.
    iconsDictionary.clear();
    for (const ButtonData& buttonData : data) {
        iconsDictionary.emplace(buttonData.button, buttonData.icon);
    }
}

std::shared_ptr<Engine::Sprite> GamepadData::GetButtonIcon(GamepadButtonType button) const {
    const auto found = iconsDictionary.find(button);
    return found == iconsDictionary.end() ? nullptr : found->second;
}

}  // namespace Lumaris
