#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "presentation/haptic/HapticEvent.h"

namespace Lumaris {

// A registered vibration sequence, played by its ID.
struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern;

    HapticPattern() = default;
    HapticPattern(std::string id, std::vector<HapticEvent> pattern)
        : ID(std::move(id)), Pattern(std::move(pattern)) {}
};

IRONPACT_REFLECT(HapticPattern, ID, Pattern)

}  // namespace Lumaris
