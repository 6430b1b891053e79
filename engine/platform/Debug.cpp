/*
 * Sends each log message to stderr, an optional log file and the registered sinks, under one mutex
 * that also guards the settings, so entries from different threads do not interleave. LogCapture
 * is such a sink: it adds itself on construction, stores copies of the entries under its own mutex
 * and removes itself on destruction.
 */
#include "engine/platform/Debug.h"

#include <cstdio>
#include <map>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool console = true;
    int nextSinkId = 1;
    std::map<int, Debug::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "Warning: ";
        case LogType::Error:
            return "Error: ";
        case LogType::Log:
            break;
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    const LogEntry entry{type, std::string(message)};
    std::lock_guard lock(state.mutex);
    const std::string line = std::string(Prefix(type)) + entry.message + "\n";
    if (state.console) {
        std::fputs(line.c_str(), stderr);
    }
    if (state.file) {
        std::fputs(line.c_str(), state.file);
        // Flushing after each entry keeps the last lines in the file if the process crashes.
        std::fflush(state.file);
    }
    // Sinks run in id order, which is the order they were added, and get the message without its
    // prefix. They are called with the mutex held, so a sink must not call Debug itself: the mutex
    // is not recursive.
    for (auto& [id, sink] : state.sinks) {
        sink(entry);
    }
}

bool Debug::OpenLogFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
    }
    // The previous file is closed by now, so a failure here leaves no log file at all.
    state.file = std::fopen(path.c_str(), "a");
    return state.file != nullptr;
}

void Debug::CloseLogFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void Debug::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

int Debug::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextSinkId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

// Another thread may log as soon as the sink is registered. mutex_ and entries_ are declared
// before sinkId_ and therefore already exist by then; keep that order.
LogCapture::LogCapture()
    : sinkId_(Debug::AddSink([this](const LogEntry& entry) {
          std::lock_guard lock(mutex_);
          entries_.push_back(entry);
      })) {}

LogCapture::~LogCapture() {
    // Takes the log's mutex and so waits for a Write in progress; afterwards no sink call can
    // reach the members, which are destroyed next.
    Debug::RemoveSink(sinkId_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const LogEntry& entry : entries_) {
        if (entry.type == type) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

bool LogCapture::Contains(std::string_view text) const {
    // Takes no lock here, because CountContaining locks the same mutex.
    return CountContaining(text) > 0;
}

int LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const LogEntry& entry : entries_) {
        count += entry.type == type ? 1 : 0;
    }
    return count;
}

int LogCapture::CountContaining(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const LogEntry& entry : entries_) {
        // Adds one per entry, however often the text occurs in it; an empty text matches every
        // entry.
        count += entry.message.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Engine
