// balance-report LOG OUT_DIR: turns an autoplay log into world_N.csv and world_N.svg per world played.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/balance-report/BalanceCsv.h"
#include "tools/balance-report/BalanceLog.h"
#include "tools/balance-report/BalancePlot.h"

namespace {

// The stream is closed before it is tested, because buffered text may reach the disk only then and
// a full disk would otherwise go unnoticed. A failed open also leaves the stream in its failed
// state, so the one test covers opening, writing and closing.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::fprintf(stderr, "balance-report: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Lumaris::Tools;
    // argc counts the program name too, so 3 means exactly two arguments. Wrong usage exits with
    // 2, a failed read, parse or write with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: balance-report LOG OUT_DIR\n");
        return 2;
    }
    std::ifstream log(argv[1]);
    if (!log) {
        std::fprintf(stderr, "balance-report: cannot read %s\n", argv[1]);
        return 1;
    }
    const BalanceLog::Result parsed = BalanceLog::Parse(log);
    if (!parsed.ok()) {
        std::fprintf(stderr, "balance-report: %s: %s\n", argv[1], parsed.error.c_str());
        return 1;
    }
    if (parsed.rows.empty()) {
        std::fprintf(stderr, "balance-report: %s holds no \"%s...\" line\n", argv[1],
                     BalanceLog::LINE_PREFIX);
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code error;
    // This overload reports through the error code instead of throwing; a folder that could not be
    // made shows up as the first WriteText failing.
    std::filesystem::create_directories(folder, error);
    for (const int world : BalanceLog::Worlds(parsed.rows)) {
        const std::vector<LevelRow> rows = BalanceLog::OfWorld(parsed.rows, world);
        const std::string name = "world_" + std::to_string(world);
        // The picture is not tried once the table has failed, and files of earlier worlds stay in
        // place.
        if (!WriteText(folder / (name + ".csv"), BalanceCsv::Write(rows)) ||
            !WriteText(folder / (name + ".svg"), BalancePlot::Svg(rows, world))) {
            return 1;
        }
    }
    return 0;
}
