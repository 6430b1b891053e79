#pragma once

#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"

namespace Lumaris {

class WorldSpaceButton;

// Finds the world-space button nearest the main camera under a screen point and presses it.
class WorldSpaceRaycaster {
public:
    // A button already listed is not added twice.
    static void AddWorldSpaceButton(WorldSpaceButton* button);
    static void RemoveWorldSpaceButton(WorldSpaceButton* button);

    // Clicks the hit button; false when none is hit.
    static bool Raycast(const Engine::Vector2& screenPoint);
    // Presses the hit button with the pointer's data and keeps it until OnPointerUp.
    static bool Raycast(Engine::PointerEventData& data);
    static void OnPointerUp(Engine::PointerEventData& data);

    static void UnloadStatic();

private:
    static WorldSpaceButton* NearestHit(const Engine::Vector2& screenPoint);

    static std::vector<Engine::Ref<WorldSpaceButton>> buttons;
    static Engine::Ref<WorldSpaceButton> pressedButton;
};

}  // namespace Lumaris
