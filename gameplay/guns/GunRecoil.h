#pragma once

#include "core/tween/TweenHandle.h"

namespace Engine {
class Transform;
}

namespace Lumaris::Ironpact {

// The kick of a gun along its barrel: back to a local Z, then home to 0. A new kick cuts the running one.
class GunRecoil {
public:
    static void Kick(TweenCaseHandle& running, Engine::Transform* part, float backZ, float outTime,
                     float homeTime);
};

}  // namespace Lumaris::Ironpact
