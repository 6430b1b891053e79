#include "presentation/input/GamepadData.h"

#include "engine/platform/Debug.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Format.h"

namespace Lumaris {

void GamepadData::Init() {
    iconsDictionary.clear();
    for (const ButtonData& buttonData : data) {
        std::shared_ptr<Engine::Sprite> sprite = Engine::SpriteAtlas::Find(buttonData.icon);
        if (!sprite) {
            Engine::Debug::LogWarning(Engine::Format(
                "[Control] No sprite named '{0}' for a gamepad button glyph.", buttonData.icon));
        }
        iconsDictionary.emplace(buttonData.button, std::move(sprite));
    }
}

std::shared_ptr<Engine::Sprite> GamepadData::GetButtonIcon(GamepadButtonType button) const {
    const auto found = iconsDictionary.find(button);
    return found == iconsDictionary.end() ? nullptr : found->second;
}

}  // namespace Lumaris
