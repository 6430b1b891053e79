#pragma once

#include <vector>

#include "presentation/floating/FloatingCloudSettings.h"

namespace Lumaris {

// The cloud kinds of the currencies that ask for one, named after their type ("Coins"): the currency's
// own icon template, or else its icon sprite at 100 × 100, with its sounds and the default radius.
class CurrencyClouds {
public:
    static std::vector<FloatingCloudSettings> Settings();
};

}  // namespace Lumaris
