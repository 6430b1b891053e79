#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris::LevelSystem {

// The picture of one level in the level progression panel: done, current or still locked.
class LevelPreviewBaseBehaviour : public Engine::Behaviour {
public:
    virtual void Initialise() {}
    virtual void Activate(bool animate) = 0;
    virtual void Lock() = 0;
    virtual void Complete() = 0;
};

}  // namespace Lumaris::LevelSystem
