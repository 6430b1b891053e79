/*
 * Shortens an amount by dividing it by 1000 until it falls below 1000, then joins at most three
 * leading digits to the suffix for the number of divisions.
 */
#include "progression/currency/CurrencyHelper.h"

#include <charconv>
#include <cmath>

namespace Lumaris {

std::string CurrencyHelper::Format(int value) {
    // Negative amounts leave here too, so -5000 stays "-5000" with no suffix.
    if (value < 1000) {
        return std::to_string(value);
    }
    float amount = static_cast<float>(value);
    int power = 0;
    while (amount >= 1000.0f) {
        amount /= 1000.0f;
        ++power;
    }
    std::string text;
    if (amount >= 100.0f) {
        // Floored, not rounded: 999999 becomes 999.999 and shows "999K" instead of "1000K".
        text = std::to_string(static_cast<int>(std::floor(amount)));
    } else if (amount >= 10.0f) {
        text = Fixed(amount, 1);
        if (text.ends_with('0')) {
            text.resize(text.size() - 2);
        }
    } else {
        text = Fixed(amount, 2);
        // 1500 gives "1.50", then "1.5"; 2000 gives "2.00", then "2.0", and the last cut takes the
        // point as well.
        if (text.ends_with('0')) {
            text.pop_back();
            if (text.ends_with('0')) {
                text.resize(text.size() - 2);
            }
        }
    }
    return text + GetDigits(power);
}

std::string CurrencyHelper::GetDigits(int index) {
    if (index < 0 || index >= static_cast<int>(DIGITS.size())) {
        return {};
    }
    return DIGITS[static_cast<std::size_t>(index)];
}

// Rounded from the float's exact value; to_chars never reads the locale.
std::string CurrencyHelper::Fixed(float value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

}  // namespace Lumaris
