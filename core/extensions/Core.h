#pragma once

#include <functional>

namespace Lumaris {

class Core {
public:
    // Whether the monetization module is active. The monetization module registers its answer at
    // start-up; until then (or without it) monetization is inactive.
    static bool IsMonetizationActive();
    static void SetMonetizationActiveProvider(std::function<bool()> provider);
};

}  // namespace Lumaris
