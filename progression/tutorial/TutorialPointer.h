#pragma once

#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

// Shows the tutorial hand over the middle of a UI element, whatever its pivot. A rect's corners are only
// current once its chain has been laid out, and the element may have just slid or been lifted, so the
// layout runs first.
class TutorialPointer {
public:
    static void PointAt(Engine::Transform* target);
};

}  // namespace Lumaris::Ironpact
