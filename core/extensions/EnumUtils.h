#pragma once

#include <algorithm>
#include <array>

namespace Lumaris {

// An enumeration lists its values by specialising EnumValues: `static constexpr std::array values{...}`.
template <typename E>
struct EnumValues;

class EnumUtils {
public:
    // Every value of the enumeration in ascending order of value.
    template <typename E>
    static auto GetEnumArray() {
        auto values = EnumValues<E>::values;
        std::sort(values.begin(), values.end());
        return values;
    }
};

}  // namespace Lumaris
