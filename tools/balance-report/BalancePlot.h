#pragma once

#include <string>
#include <vector>

#include "tools/balance-report/BalanceLog.h"

namespace Lumaris::Tools {

// One world's levels as an SVG picture: panels stacked over one level axis (time to clear, damage taken,
// deaths, coins, the difficulty the balance chose with the power against the requirement), one line per
// pass over the world, so a jump from one level to the next stands out.
class BalancePlot {
public:
    static std::string Svg(const std::vector<LevelRow>& rows, int world);
    // The balance's difficulties bottom to top ("Easy" 0 ... "Default" 4); -1 for another name.
    static int DifficultyStep(const std::string& name);
};

}  // namespace Lumaris::Tools
