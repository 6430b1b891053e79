#pragma once

#include <string>

namespace Lumaris {

// Numbers as the game shows them in pair texts.
class DecimalText {
public:
    // One decimal, halves away from zero, '.' as the separator whatever the locale ("2.0", "-0.3").
    // Rounds the shortest text that reads back as the value, so 0.25f gives "0.3" as typed.
    static std::string OneDecimal(double value);
    static std::string OneDecimal(float value);
};

}  // namespace Lumaris
