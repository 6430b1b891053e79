/*
 * Formats a number with one decimal by rounding its decimal digits as text instead of its binary
 * value. OneDecimal settles NaN and infinities, gets the shortest text and swaps exponent notation
 * for plain digits, since RoundTextToOneDecimal understands only sign, digits and point.
 */
#include "core/utils/DecimalText.h"

#include <cmath>
#include <cstdio>

#include "engine/util/Format.h"

namespace Lumaris {
namespace {

// Decimal rounding of the digits of `text` (plain notation, no exponent) to one place.
std::string RoundTextToOneDecimal(const std::string& text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string digits = negative ? text.substr(1) : text;
    const std::size_t point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // Whole part and tenths are joined without the point so a carry can run through both: "9.96"
    // gives "99", the 6 turns it into "100", and the result is "10.0".
    std::string number = whole + (fraction.empty() ? '0' : fraction[0]);
    // The second decimal alone decides, and the sign is set aside, so -0.25 becomes -0.3.
    if (fraction.size() > 1 && fraction[1] >= '5') {
        int index = static_cast<int>(number.size()) - 1;
        while (index >= 0 && number[static_cast<std::size_t>(index)] == '9') {
            number[static_cast<std::size_t>(index)] = '0';
            --index;
        }
        if (index < 0) {
            number.insert(number.begin(), '1');
        } else {
            ++number[static_cast<std::size_t>(index)];
        }
    }
    std::string result = number.substr(0, number.size() - 1) + "." + number.back();
    if (result.front() == '.') {
        result.insert(result.begin(), '0');
    }
    // Drops the sign of a result that rounds to zero: "-0.04" gives "0.0".
    const bool isZero = result.find_first_not_of("0.") == std::string::npos;
    return negative && !isZero ? "-" + result : result;
}

std::string PlainText(double value) {
    // Fits the largest double: sign, 309 whole digits, point, 17 decimals and the terminator take
    // 329 characters.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.17f", value);
    return buffer;
}

}  // namespace

std::string DecimalText::OneDecimal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::string shortest = Engine::ToText(value);
    if (shortest.find_first_of("eE") != std::string::npos) {
        shortest = PlainText(value);
    }
    return RoundTextToOneDecimal(shortest);
}

std::string DecimalText::OneDecimal(float value) {
    if (std::isnan(value) || std::isinf(value)) {
        return OneDecimal(static_cast<double>(value));
    }
    // The text is made from the float itself: 0.35f reads "0.35" and gives "0.4", while widened to
    // double it is 0.34999999..., which would give "0.3".
    std::string shortest = Engine::ToText(value);
    if (shortest.find_first_of("eE") != std::string::npos) {
        shortest = PlainText(static_cast<double>(value));
    }
    return RoundTextToOneDecimal(shortest);
}

}  // namespace Lumaris
