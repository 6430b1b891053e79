#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// Whether banners and interstitials may be shown; false for good once forced ads were disabled.
class AdSave : public ISaveObject {
public:
    bool IsForcedAdEnabled = true;
    void Flush() override {}
};

IRONPACT_REFLECT(AdSave, IsForcedAdEnabled)

}  // namespace Lumaris
