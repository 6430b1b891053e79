#pragma once

#include "engine/math/Types.h"

namespace Lumaris::Ironpact {

// The input bot's way through a room: the next corner of the navigation mesh's straight path.
class BotPathfinder {
public:
    // Where to walk next on the way from `from` to `to`; `to` itself when the mesh has no path (open
    // ground, or no mesh yet).
    static Engine::Vector3 NextCorner(const Engine::Vector3& from, const Engine::Vector3& to);
};

}  // namespace Lumaris::Ironpact
