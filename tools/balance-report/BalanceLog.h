#pragma once

#include <istream>
#include <string>
#include <vector>

namespace Lumaris::Tools {

// One completed level as the input bot logged it ("[Autoplay] level key=value ...").
struct LevelRow {
    int played = 0;
    int world = 0;
    int level = 0;
    int lap = 0;
    float clearSeconds = 0.0f;
    int damage = 0;
    int deaths = 0;
    int coins = 0;
    std::string difficulty;
    int power = 0;
    int required = 0;
    long long residentKilobytes = 0;
};

// Reads the per-level lines out of a whole autoplay log; every other line is left alone.
class BalanceLog {
public:
    static constexpr const char* LINE_PREFIX = "[Autoplay] level ";

    struct Result {
        std::vector<LevelRow> rows;
        std::string error;  // "line N: ..." for the first per-level line that cannot be read
        bool ok() const { return error.empty(); }
    };

    static Result Parse(std::istream& log);
    // The rows of one world (1-based), in the order they were played.
    static std::vector<LevelRow> OfWorld(const std::vector<LevelRow>& rows, int world);
    // The worlds present, ascending.
    static std::vector<int> Worlds(const std::vector<LevelRow>& rows);

private:
    // Empty when the line reads; else what is wrong with it.
    static std::string ParseLine(const std::string& fields, LevelRow& row);
};

}  // namespace Lumaris::Tools
