#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Format.h"

namespace Engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
};

// The game's log. Thread-safe; by default it writes to stderr and, when set, to a log file.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Also writes every entry to this file (appending); false when it cannot be opened.
    static bool OpenLogFile(const std::string& path);
    static void CloseLogFile();
    // Silences the stderr copy (tests keep their output readable; capture still sees everything).
    static void SetConsoleEnabled(bool enabled);

    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every log entry written while it lives. Used by tests to assert on exact messages.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(std::string_view text) const;
    int Count(LogType type) const;
    int CountContaining(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace Engine
