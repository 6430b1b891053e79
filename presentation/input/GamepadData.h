#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "presentation/input/GamepadButtonType.h"

namespace Lumaris {

// The glyph of each gamepad button, shown next to the UI buttons it presses.
class GamepadData {
public:
    struct ButtonData {
        GamepadButtonType button = GamepadButtonType::A;
        std::shared_ptr<Engine::Sprite> icon;
    };

    std::vector<ButtonData> data;

    // Fills the icon map from the list in order; a button listed twice keeps its first glyph.
    void Init();
    // Null for a button without a glyph (or before Init).
    std::shared_ptr<Engine::Sprite> GetButtonIcon(GamepadButtonType button) const;

private:
    std::map<GamepadButtonType, std::shared_ptr<Engine::Sprite>> iconsDictionary;
};

IRONPACT_REFLECT(GamepadData::ButtonData, button, icon)
IRONPACT_REFLECT(GamepadData, data)

}  // namespace Lumaris
