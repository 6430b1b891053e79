#pragma once

#include <array>

#include "engine/math/Types.h"

namespace Lumaris::Ironpact {

// Sizes of the small reward and currency panels, chosen by how many characters they show.
class UIHelper {
public:
    static constexpr float PANEL_HEIGHT = 115.0f;
    static constexpr std::array<Engine::Vector2, 6> PANEL_SIZES = {
        Engine::Vector2(200.0f, PANEL_HEIGHT), Engine::Vector2(215.0f, PANEL_HEIGHT),
        Engine::Vector2(240.0f, PANEL_HEIGHT), Engine::Vector2(268.0f, PANEL_HEIGHT),
        Engine::Vector2(285.0f, PANEL_HEIGHT), Engine::Vector2(300.0f, PANEL_HEIGHT)};

    // The size for that many characters; the widest one for a count outside the table.
    static Engine::Vector2 GetPanelSize(int charactersCount);
};

}  // namespace Lumaris::Ironpact
