#pragma once

#include <cstdint>

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A save object holding one 64-bit integer, stored as {"value":...}.
class SimpleLongSave : public ISaveObject {
public:
    virtual std::int64_t Value() const { return value; }
    virtual void SetValue(std::int64_t newValue) { value = newValue; }
    void Flush() override {}

private:
    IRONPACT_REFLECT_FRIEND(SimpleLongSave, value)
    std::int64_t value = 0;
};

}  // namespace Lumaris
