#pragma once

#include <array>
#include <string>

#include "core/extensions/EnumUtils.h"
#include "engine/reflect/EnumValues.h"

namespace Lumaris {

enum class CurrencyType { Coins = 0 };
IRONPACT_ENUM(CurrencyType, Coins)

template <>
struct EnumValues<CurrencyType> {
    static constexpr std::array values{CurrencyType::Coins};
};

// The enumeration name ("Coins"): it names the currency's cloud, pool and icon sprite.
inline std::string CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins:
            return "Coins";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Lumaris
