/*
 * Builds the table in one string, row by row in the order given; the header and the two appends
 * below must list the columns in the same order.
 */
#include "tools/balance-report/BalanceCsv.h"

#include <cstdio>

namespace Lumaris::Tools {

std::string BalanceCsv::Write(const std::vector<LevelRow>& rows) {
    std::string csv = "world,level,lap,played,clear_s,damage,deaths,coins,difficulty,power,required\n";
    for (const LevelRow& row : rows) {
        char line[256];
        std::snprintf(line, sizeof line, "%d,%d,%d,%d,%.1f,%d,%d,%d,", row.world, row.level, row.lap,
                      row.played, static_cast<double>(row.clearSeconds), row.damage, row.deaths, row.coins);
        csv += line;
        // The name varies in length, so it is appended outside the fixed buffer.
        csv += row.difficulty + "," + std::to_string(row.power) + "," + std::to_string(row.required) + "\n";
    }
    return csv;
}

}  // namespace Lumaris::Tools
