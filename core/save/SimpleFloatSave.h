#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A save object holding one float, stored as {"value":0.5}. Unlike the other single-value kinds, its
// value and flush are not meant to be changed by derived kinds.
class SimpleFloatSave : public ISaveObject {
public:
    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }
    void Flush() final {}

private:
    IRONPACT_REFLECT_FRIEND(SimpleFloatSave, value)
    float value = 0.0f;
};

}  // namespace Lumaris
