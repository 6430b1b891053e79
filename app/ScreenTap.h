#pragma once

#include <string>

#include "engine/math/Types.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Lumaris::Ironpact {

// Where on the screen a tool's pointer must go down to tap a UI element.
class ScreenTap {
public:
    // The centre of the rect in screen pixels, through the camera its canvas is seen by (none for an
    // overlay canvas).
    static Engine::Vector2 Centre(const Engine::RectTransform& rect);
    // The first UI object so named that a player can see: active in the hierarchy and on a shown canvas
    // (a hidden page only switches its canvas off), searched depth first in sibling order over every
    // loaded scene. Null when there is none.
    static Engine::RectTransform* FindShown(const std::string& name);

private:
    static Engine::RectTransform* FindShown(Engine::Transform& node, const std::string& name);
    static bool IsOnShownCanvas(const Engine::RectTransform& rect);
};

}  // namespace Lumaris::Ironpact
