#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// A row of settings buttons side by side.
class SettingsElementsGroup : public Engine::Behaviour {
public:
    // At least one direct child object is active.
    bool IsGroupActive() const;
};

}  // namespace Lumaris
