#pragma once

#include <string>

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A save object holding one text, stored as {"value":"..."}.
// New, it holds the empty text.
class SimpleStringSave : public ISaveObject {
public:
    virtual const std::string& Value() const { return value; }
    virtual void SetValue(std::string newValue) { value = std::move(newValue); }
    void Flush() override {}

private:
    IRONPACT_REFLECT_FRIEND(SimpleStringSave, value)
    std::string value;
};

}  // namespace Lumaris
