#pragma once

#include "core/utils/DuoFloat.h"
#include "core/utils/DuoInt.h"

namespace Lumaris {

class DuoTypesExtensions {
public:
    // From the first value included to the second excluded (unlike DuoInt::Random).
    static int Range(const DuoInt& pair);
    // Both ends included, as DuoFloat::Random.
    static float Range(const DuoFloat& pair);
};

}  // namespace Lumaris
