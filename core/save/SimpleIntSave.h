#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A save object holding one 32-bit integer, stored as {"value":5}.
class SimpleIntSave : public ISaveObject {
public:
    virtual int Value() const { return value; }
    virtual void SetValue(int newValue) { value = newValue; }
    void Flush() override {}

private:
    IRONPACT_REFLECT_FRIEND(SimpleIntSave, value)
    int value = 0;
};

}  // namespace Lumaris
