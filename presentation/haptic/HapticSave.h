#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// The vibration switch, saved as "haptic"; updated on every change, so the flush has nothing to do.
class HapticSave : public ISaveObject {
public:
    bool IsActive = true;

    void Flush() override {}
};

IRONPACT_REFLECT(HapticSave, IsActive)

}  // namespace Lumaris
