/*
 * Turns a bot's log into level rows and offers two queries over them. Parse picks out the
 * per-level lines and gives the rest of each to ParseLine, which splits it into key=value words,
 * checks every field it needs and fills the row. Reading is all or nothing: the first bad line
 * ends it with an error and no rows. OfWorld and Worlds then work on the finished rows and change
 * nothing.
 */
#include "tools/balance-report/BalanceLog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace Lumaris::Tools {
namespace {

// from_chars stops at the first character it cannot use, so "1x" reads as 1 with the x left over;
// requiring stop to equal end rejects it.
bool ReadInt(std::string_view text, long long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end;
}

// from_chars also accepts "nan" and "inf", which the isfinite test turns away.
bool ReadFloat(std::string_view text, float& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && std::isfinite(value);
}

}  // namespace

BalanceLog::Result BalanceLog::Parse(std::istream& log) {
    Result result;
    std::string line;
    // The number goes up for skipped lines too, so an error points at the line's place in the
    // whole log.
    for (int number = 1; std::getline(log, line); ++number) {
        // The prefix may stand anywhere in the line; text before it is ignored.
        const std::size_t at = line.find(LINE_PREFIX);
        if (at == std::string::npos) {
            continue;
        }
        LevelRow row;
        if (std::string problem = ParseLine(line.substr(at + std::string_view(LINE_PREFIX).size()), row);
            !problem.empty()) {
            result.error = "line " + std::to_string(number) + ": " + problem;
            result.rows.clear();
            return result;
        }
        result.rows.push_back(row);
    }
    return result;
}

// On failure the row may be partly filled, so the caller must discard it. Keys not asked for below
// are ignored.
std::string BalanceLog::ParseLine(const std::string& fields, LevelRow& row) {
    std::map<std::string, std::string, std::less<>> values;
    std::istringstream words(fields);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        // Rejects a word with no key, such as "=5"; "damage=" passes here and fails later as a
        // number.
        if (equals == std::string::npos || equals == 0) {
            return "\"" + word + "\" is not key=value";
        }
        // When a key is repeated, the last value wins.
        values[word.substr(0, equals)] = word.substr(equals + 1);
    }
    struct IntField {
        const char* key;
        long long min;
        int LevelRow::*member;
    };
    // The limit fits in an int, which keeps the narrowing cast below lossless.
    static constexpr long long kMax = 1'000'000'000;
    static constexpr IntField kInts[] = {
        {"played", 1, &LevelRow::played},     {"world", 1, &LevelRow::world},
        {"level", 1, &LevelRow::level},       {"lap", 1, &LevelRow::lap},
        {"damage", 0, &LevelRow::damage},     {"deaths", 0, &LevelRow::deaths},
        {"coins", -kMax, &LevelRow::coins},   {"power", 0, &LevelRow::power},
        {"required", 0, &LevelRow::required},
    };
    // Fields are checked in table order, so with several bad ones the earliest in the table is
    // reported.
    for (const IntField& field : kInts) {
        const auto found = values.find(field.key);
        if (found == values.end()) {
            return std::string("no ") + field.key;
        }
        long long value = 0;
        if (!ReadInt(found->second, value) || value < field.min || value > kMax) {
            return std::string(field.key) + " is not a whole number from " + std::to_string(field.min) +
                   ": \"" + found->second + "\"";
        }
        row.*field.member = static_cast<int>(value);
    }
    const auto clear = values.find("clear");
    if (clear == values.end() || !ReadFloat(clear->second, row.clearSeconds) || row.clearSeconds < 0.0f) {
        return "clear is not a time in seconds";
    }
    const auto difficulty = values.find("difficulty");
    // A name of the balance's difficulties: letters only, so it needs no quoting in a table.
    if (difficulty == values.end() || difficulty->second.empty() ||
        !std::all_of(difficulty->second.begin(), difficulty->second.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        return "difficulty is not a name";
    }
    row.difficulty = difficulty->second;
    // Older lines carry no memory figure; it is not part of the balance.
    if (const auto rss = values.find("rss_kb");
        rss != values.end() && !ReadInt(rss->second, row.residentKilobytes)) {
        return "rss_kb is not a whole number: \"" + rss->second + "\"";
    }
    return {};
}

// copy_if keeps the input order, so rows stay in played order if they came that way.
std::vector<LevelRow> BalanceLog::OfWorld(const std::vector<LevelRow>& rows, int world) {
    std::vector<LevelRow> ofWorld;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(ofWorld),
                 [world](const LevelRow& row) { return row.world == world; });
    return ofWorld;
}

// The set both sorts and removes repeats: rows of worlds 1, 1, 2, 1 give 1, 2.
std::vector<int> BalanceLog::Worlds(const std::vector<LevelRow>& rows) {
    std::set<int> worlds;
    for (const LevelRow& row : rows) {
        worlds.insert(row.world);
    }
    return {worlds.begin(), worlds.end()};
}

}  // namespace Lumaris::Tools
