#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// Whether one skin is unlocked, kept under the skin's id.
class SkinSave : public ISaveObject {
public:
    bool IsUnlocked = false;

    void Flush() override {}
};

IRONPACT_REFLECT(SkinSave, IsUnlocked)

}  // namespace Lumaris
