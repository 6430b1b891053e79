#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A save object holding one boolean, stored as {"value":true}.
class SimpleBoolSave : public ISaveObject {
public:
    virtual bool Value() const { return value; }
    virtual void SetValue(bool newValue) { value = newValue; }
    void Flush() override {}

private:
    IRONPACT_REFLECT_FRIEND(SimpleBoolSave, value)
    bool value = false;
};

}  // namespace Lumaris
