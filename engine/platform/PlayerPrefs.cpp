/*
 * Keeps the game's settings in a map in memory and stores them as a text file in the data folder.
 * Access goes through Values(), which reads the file on first use and again when the data folder
 * has changed; setters and deletes touch just the map until Save writes it out whole. FormatLine
 * and Escape write what ParseLine and Unescape read, so a change to one side needs a matching
 * change to the other. Nothing here locks, so calls must come from one thread at a time.
 */
#include "engine/platform/PlayerPrefs.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PersistentData.h"

namespace Engine {
namespace {

// File layout: a header line, then one line per key: type letter, key and value separated by tabs.
// Keys and values are escaped so that tabs, line breaks and backslashes never appear raw.
constexpr std::string_view kHeader = "ironpact-prefs 1";

using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value> values;
    std::optional<std::string> loadedFrom;
};

Store& State() {
    static Store store;
    return store;
}

// Doubling the backslash keeps the round trip exact: a backslash followed by the letter n becomes
// two backslashes and n, and Unescape gives back those two characters, not a line break.
std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\0':
                escaped += "\\0";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // Escape never leaves a lone backslash at the end, so one here marks damage, as does an
        // unknown letter after a backslash.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                plain += '\\';
                break;
            case 't':
                plain += '\t';
                break;
            case 'n':
                plain += '\n';
                break;
            case 'r':
                plain += '\r';
                break;
            case '0':
                plain += '\0';
                break;
            default:
                return std::nullopt;
        }
    }
    return plain;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be one number: for "12x" from_chars stops at the x, short of the end,
    // and "2147483648" is out of range for a 32-bit int. Empty text fails as well.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<Value> ParseValue(char type, std::string_view text) {
    switch (type) {
        case 'i':
            return ParseNumber<int>(text);
        case 'f':
            return ParseNumber<float>(text);
        case 's':
            return Unescape(text);
        default:
            return std::nullopt;
    }
}

std::string FormatLine(const std::string& key, const Value& value) {
    const std::string escapedKey = Escape(key);
    // ToText has to give text that ParseNumber reads in full; otherwise the line counts as damaged
    // on the next load.
    if (const int* number = std::get_if<int>(&value)) {
        return "i\t" + escapedKey + "\t" + ToText(*number) + "\n";
    }
    if (const float* number = std::get_if<float>(&value)) {
        return "f\t" + escapedKey + "\t" + ToText(*number) + "\n";
    }
    return "s\t" + escapedKey + "\t" + Escape(std::get<std::string>(value)) + "\n";
}

// One "type<TAB>key<TAB>value" line into the map; false when the line is malformed.
bool ParseLine(std::string_view line, std::map<std::string, Value>& values) {
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    // For i, lives and 3 joined by tabs, first is 1 and second is 7, so the key is the 5
    // characters from position 2. A third raw tab is refused, since Escape never leaves one in a
    // key or value.
    if (first != 1 || second == std::string_view::npos ||
        line.find('\t', second + 1) != std::string_view::npos) {
        return false;
    }
    const auto key = Unescape(line.substr(first + 1, second - first - 1));
    auto value = ParseValue(line[0], line.substr(second + 1));
    if (!key || !value) {
        return false;
    }
    // When a key occurs twice, the later line wins.
    values[*key] = std::move(*value);
    return true;
}

// The settings in `content`, or the 1-based number of the first bad line. Every line, the last one
// included, ends with a line break, so a cut-off file is caught too.
std::variant<std::map<std::string, Value>, int> Parse(std::string_view content) {
    std::map<std::string, Value> values;
    int lineNumber = 0;
    while (!content.empty()) {
        ++lineNumber;
        const std::size_t end = content.find('\n');
        if (end == std::string_view::npos) {
            return lineNumber;
        }
        const std::string_view line = content.substr(0, end);
        content.remove_prefix(end + 1);
        const bool valid = lineNumber == 1 ? line == kHeader : ParseLine(line, values);
        if (!valid) {
            return lineNumber;
        }
    }
    if (lineNumber == 0) {
        return 1;
    }
    return values;
}

std::map<std::string, Value> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // This is the normal case before the first Save, so it gives empty settings without a warning.
    if (!file) {
        return {};
    }
    std::ostringstream content;
    content << file.rdbuf();
    auto parsed = Parse(content.str());
    // One bad line discards all settings, including the good lines before it. The file itself
    // stays as it is until the next Save replaces it.
    if (const int* badLine = std::get_if<int>(&parsed)) {
        Debug::LogWarning(Format(
            "[PlayerPrefs] The settings file '{0}' is damaged (line {1}); starting with empty settings", path,
            *badLine));
        return {};
    }
    return std::get<0>(std::move(parsed));
}

// The settings of the current data folder, read when the folder was not read yet.
std::map<std::string, Value>& Values() {
    Store& store = State();
    const std::string folder = PersistentData::Path();
    // An unset loadedFrom differs even from an empty folder, so the first call gets in here. A
    // change of folder replaces the whole map, and with it any changes not yet saved for the
    // previous folder.
    if (store.loadedFrom != folder) {
        store.loadedFrom = folder;
        store.values = folder.empty() ? std::map<std::string, Value>{}
                                      : ReadFile(PersistentData::FilePath(PlayerPrefs::FILE_NAME));
    }
    return store.values;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    auto& values = Values();
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    // Types are not converted: a key stored as the int 3 gives GetFloat its default value, not
    // 3.0.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Values()[key] = value;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Values()[key] = value;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    // Looks at the key alone, so GetInt may still return its default for a key that holds a float
    // or a string.
    return Values().contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Values().erase(key);
}
void PlayerPrefs::DeleteAll() {
    Values().clear();
}

bool PlayerPrefs::Save() {
    // Loads the current folder's settings if that has not happened yet, so a Save without earlier
    // access writes them back and does not wipe them.
    const auto& values = Values();
    const std::string path = PersistentData::FilePath(FILE_NAME);
    if (path.empty()) {
        Debug::LogError("[PlayerPrefs] Cannot save the settings: there is no data folder");
        return false;
    }
    std::string content = std::string(kHeader) + "\n";
    // The map is sorted by key, so the same settings give the same file, whatever order they were
    // set in.
    for (const auto& [key, value] : values) {
        content += FormatLine(key, value);
    }
    std::string error;
    if (!AtomicFile::Write(path, content, error)) {
        Debug::LogError(Format("[PlayerPrefs] Cannot save the settings to '{0}': {1}", path, error));
        return false;
    }
    return true;
}

}  // namespace Engine
