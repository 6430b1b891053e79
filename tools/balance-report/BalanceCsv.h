#pragma once

#include <string>
#include <vector>

#include "tools/balance-report/BalanceLog.h"

namespace Lumaris::Tools {

// One world's levels as a table a spreadsheet opens: a header line, then one line per level played.
class BalanceCsv {
public:
    static std::string Write(const std::vector<LevelRow>& rows);
};

}  // namespace Lumaris::Tools
