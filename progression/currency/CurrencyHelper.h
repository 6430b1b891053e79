#pragma once

#include <array>
#include <string>

namespace Lumaris {

// Short texts of amounts: 1500 gives "1.5K", 2500000 "2.5M". Always '.' as the decimal separator.
class CurrencyHelper {
public:
    static constexpr std::array<const char*, 6> DIGITS = {"", "K", "M", "B", "T", "Qa"};

    static std::string Format(int value);
    // The suffix of a power of one thousand; empty outside the table.
    static std::string GetDigits(int index);

private:
    static std::string Fixed(float value, int decimals);
};

}  // namespace Lumaris
