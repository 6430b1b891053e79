/*
 * Writes analytics events as lines of JSON text appended to a local file. LogEvent takes the
 * current UTC time, lets EventLine build the whole line in memory and then appends it under the
 * instance's mutex. The JSON is put together by hand: AppendQuoted escapes names and texts, and
 * AppendValue picks the form by the type held in the variant.
 */
#include "engine/sdk/LocalAnalytics.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/platform/Debug.h"
#include "engine/platform/PersistentData.h"
#include "engine/sdk/SdkWorker.h"

namespace Engine {
namespace {

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendValue(std::string& out, const std::variant<std::int64_t, float, std::string>& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        out += std::to_string(*integer);
    } else if (const auto* number = std::get_if<float>(&value)) {
        if (!std::isfinite(*number)) {
            out += "null";  // JSON has no text for these
            return;
        }
        char text[32];
        // to_chars gives the shortest text that reads back as the same float, 0.1f as 0.1, and
        // uses a point in any locale. It adds no terminator, so the text is appended by its end
        // pointer.
        const auto result = std::to_chars(text, text + sizeof text, *number);
        out.append(text, result.ptr);
    } else {
        AppendQuoted(out, std::get<std::string>(value));
    }
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Updating:
            return "Updating";
        // Leaves the switch for the shared return, which also names a value outside the
        // enumeration.
        case DependencyStatus::Other:
            break;
    }
    return "Other";
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    SdkWorker::Post([answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

std::string LocalAnalytics::UtcNowText() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: 1500 ms since the epoch gives 500.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string LocalAnalytics::EventLine(const std::string& time, const std::string& name,
                                      const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "{\"time\":";
    AppendQuoted(line, time);
    line += ",\"event\":";
    AppendQuoted(line, name);
    line += ",\"params\":{";
    // Parameters are written as they come, so a name passed twice appears twice in the object.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        AppendQuoted(line, parameters[i].name);
        line += ':';
        AppendValue(line, parameters[i].value);
    }
    line += "}}";
    return line;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    const std::string line = EventLine(UtcNowText(), name, parameters);
    const std::string path = PersistentData::FilePath(FILE_NAME);
    // The line is finished before the lock is taken, so threads wait only for the file. Holding it
    // from opening to writing keeps the lines of one instance from mixing.
    std::lock_guard lock(mutex_);
    std::ofstream file(path, std::ios::app);
    // An empty path counts as a failure too. The event is then dropped with a warning, and the
    // caller is not told.
    if (path.empty() || !(file << line << '\n')) {
        Debug::LogWarning("[Analytics] could not append to '" + path + "'");
    }
}

}  // namespace Engine
