/*
 * Turns a fatal signal into a small text report, using memory set aside while the process was
 * still healthy. Install fills one static block with the folder, the header texts and the address
 * ranges of the loaded modules, and only then hooks the signals; Log keeps a ring of recent lines
 * in the same block, even before Install. OnSignal reads that block and writes the report through
 * LineWriter. The steps of the handler share one line buffer, so each text must be used up before
 * the next begins.
 */
#include "engine/sdk/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

#include "engine/platform/Debug.h"

namespace Engine {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxModules = 256;
constexpr std::size_t kNameLength = 96;
constexpr int kMaxFrames = 64;

// A frame belongs to the module when start <= address < end. The bias is what the loader added to
// the addresses in the module's file, so subtracting it undoes the load position.
struct Module {
    char name[kNameLength];
    std::uintptr_t bias;
    std::uintptr_t start;
    std::uintptr_t end;
};

// Everything the handler reads is prepared here beforehand.
struct Prepared {
    char folder[512];
    char header[128];
    char version[64];
    Module modules[kMaxModules];
    int moduleCount;
    char breadcrumbs[CrashReporter::BREADCRUMB_COUNT][CrashReporter::BREADCRUMB_LENGTH];
    void* frames[kMaxFrames];
    char line[512];
};

Prepared prepared;
std::atomic<std::uint64_t> breadcrumbCount{0};
std::atomic<bool> installed{false};
std::atomic<bool> handling{false};
alignas(16) char alternateStack[64 * 1024];

// Cuts by bytes to size - 1 and always adds the terminator. The size must be at least 1, since
// size - 1 would wrap around at 0.
void CopyText(char* target, std::size_t size, std::string_view text) {
    const std::size_t length = std::min(size - 1, text.size());
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

// A small writer into a fixed buffer: appends text and numbers without allocating.
class LineWriter {
public:
    LineWriter(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {}
    LineWriter& Text(const char* text) {
        while (*text && length_ + 1 < size_) {
            buffer_[length_++] = *text++;
        }
        return *this;
    }
    // Digits come out lowest first, so they are collected in a scratch array, padded with zeros
    // and copied backwards: 5 with two minimum digits is stored as '5', '0' and appended as "05".
    // A 64-bit value needs at most 20 decimal digits; the digit table allows bases up to 16.
    LineWriter& Number(std::uint64_t value, unsigned base = 10, int minimumDigits = 1) {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && count < 24);
        while (count < minimumDigits && count < 24) {
            digits[count++] = '0';
        }
        while (count > 0 && length_ + 1 < size_) {
            buffer_[length_++] = digits[--count];
        }
        return *this;
    }
    void WriteTo(int fd) const {
        std::size_t written = 0;
        while (written < length_) {
            const ssize_t result = write(fd, buffer_ + written, length_ - written);
            if (result <= 0) {
                return;
            }
            written += static_cast<std::size_t>(result);
        }
    }
    const char* Terminated() {
        buffer_[length_] = '\0';
        return buffer_;
    }

private:
    char* buffer_;
    std::size_t size_;
    std::size_t length_ = 0;
};

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "?";
    }
}

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm): gmtime is not async-signal-safe.
void CivilFromDays(std::int64_t days, int& year, unsigned& month, unsigned& day) {
    // Counts from 1 March of year 0, so that a leap day is the last day of its year. Day 20455
    // becomes 739923: era 5, day 9438 of it, year 25, day 307, monthPrime 10, which gives
    // 2026-01-02.
    days += 719468;
    // Division truncates toward zero, so negative days are lowered first to land in the earlier
    // era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthPrime = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthPrime + 2) / 5 + 1;
    month = monthPrime < 10 ? monthPrime + 3 : monthPrime - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void AppendUtc(LineWriter& writer) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t seconds = now.tv_sec;
    int year = 0;
    unsigned month = 0, day = 0;
    CivilFromDays(seconds / 86400, year, month, day);
    const std::int64_t secondOfDay = seconds % 86400;
    writer.Number(static_cast<std::uint64_t>(year), 10, 4).Number(month, 10, 2).Number(day, 10, 2).Text("T");
    writer.Number(static_cast<std::uint64_t>(secondOfDay / 3600), 10, 2)
        .Number(static_cast<std::uint64_t>(secondOfDay / 60 % 60), 10, 2)
        .Number(static_cast<std::uint64_t>(secondOfDay % 60), 10, 2)
        .Text("Z");
}

int OpenReport() {
    LineWriter path(prepared.line, sizeof prepared.line);
    path.Text(prepared.folder).Text("/crash-");
    AppendUtc(path);
    path.Text("-").Number(static_cast<std::uint64_t>(getpid())).Text(".txt");
    // O_EXCL refuses an existing file, so an earlier report is not overwritten; the call then
    // fails and no report is written. Mode 0600 gives access to the owner alone.
    return open(path.Terminated(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

void WriteBreadcrumbs(int fd) {
    const std::uint64_t count = breadcrumbCount.load();
    // The oldest kept line comes first. With 70 logged, first is 6 and the loop takes 6 to 69,
    // which reads slots 6 to 63 and then 0 to 5.
    const std::uint64_t first =
        count > CrashReporter::BREADCRUMB_COUNT ? count - CrashReporter::BREADCRUMB_COUNT : 0;
    LineWriter(prepared.line, sizeof prepared.line).Text("breadcrumbs:\n").WriteTo(fd);
    for (std::uint64_t i = first; i < count; ++i) {
        LineWriter(prepared.line, sizeof prepared.line)
            .Text("  ")
            .Text(prepared.breadcrumbs[i % CrashReporter::BREADCRUMB_COUNT])
            .Text("\n")
            .WriteTo(fd);
    }
}

void WriteBacktrace(int fd) {
    LineWriter(prepared.line, sizeof prepared.line).Text("backtrace:\n").WriteTo(fd);
    const int frames = backtrace(prepared.frames, kMaxFrames);
    for (int i = 0; i < frames; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(prepared.frames[i]);
        LineWriter line(prepared.line, sizeof prepared.line);
        line.Text("  ");
        const Module* module = nullptr;
        // The first range that holds the address wins. With a bias of 0x7f0000000000, a frame at
        // 0x7f0000001234 prints as the module's name and +0x1234; without a match the raw address
        // is printed.
        for (int m = 0; m < prepared.moduleCount && !module; ++m) {
            if (address >= prepared.modules[m].start && address < prepared.modules[m].end) {
                module = &prepared.modules[m];
            }
        }
        if (module) {
            line.Text(module->name).Text("+0x").Number(address - module->bias, 16);
        } else {
            line.Text("?+0x").Number(address, 16);
        }
        line.Text("\n").WriteTo(fd);
    }
}

void WriteReport(int signal) {
    const int fd = OpenReport();
    if (fd < 0) {
        return;
    }
    LineWriter(prepared.line, sizeof prepared.line).Text(prepared.header).Text("\n").WriteTo(fd);
    LineWriter(prepared.line, sizeof prepared.line)
        .Text("version: ")
        .Text(prepared.version)
        .Text("\n")
        .WriteTo(fd);
    LineWriter(prepared.line, sizeof prepared.line)
        .Text("signal: ")
        .Number(static_cast<std::uint64_t>(signal))
        .Text(" ")
        .Text(SignalName(signal))
        .Text("\n")
        .WriteTo(fd);
    WriteBreadcrumbs(fd);
    WriteBacktrace(fd);
    close(fd);
}

void OnSignal(int signal) {
    // Never set back to false, so only the first signal writes a report. Another one arriving
    // meanwhile, such as a different fault inside WriteReport, goes straight to the default
    // action.
    if (!handling.exchange(true)) {
        WriteReport(signal);
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    // The signal is blocked while its own handler runs, so this one stays pending until the return
    // and then meets the default action.
    raise(signal);
}

int AddModule(dl_phdr_info* info, std::size_t, void*) {
    if (prepared.moduleCount >= kMaxModules) {
        return 1;
    }
    std::uintptr_t start = UINTPTR_MAX, end = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD) {
            start = std::min<std::uintptr_t>(start, info->dlpi_addr + header.p_vaddr);
            end = std::max<std::uintptr_t>(end, info->dlpi_addr + header.p_vaddr + header.p_memsz);
        }
    }
    // Without a loadable segment the range is still UINTPTR_MAX to 0, so the module is skipped.
    if (start >= end) {
        return 0;
    }
    Module& module = prepared.modules[prepared.moduleCount++];
    // Only the file name: a full path would put the user's folders into the report.
    std::string name = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "";
    // The main program is listed with an empty name, so its file name is taken from the link to
    // the running executable.
    if (name.empty()) {
        std::error_code ignored;
        name = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
    }
    CopyText(module.name, sizeof module.name, std::filesystem::path(name).filename().string());
    module.bias = info->dlpi_addr;
    module.start = start;
    module.end = end;
    return 0;
}

}  // namespace

bool CrashReporter::Install(const std::string& folder, std::string_view product, std::string_view version) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The 64 bytes held back cover what OpenReport appends to the folder: 7 for "/crash-", 16 for
    // the time, 1 for the dash, the process id and 4 for ".txt", so the path is not cut.
    if (error || folder.size() >= sizeof prepared.folder - 64) {
        Debug::LogError("[CrashReporter] cannot use the report folder '" + folder + "'");
        return false;
    }
    CopyText(prepared.folder, sizeof prepared.folder, folder);
    const std::string header = std::string(product) + " crash report 1";
    CopyText(prepared.header, sizeof prepared.header, header);
    CopyText(prepared.version, sizeof prepared.version, version);
    prepared.moduleCount = 0;
    dl_iterate_phdr(&AddModule, nullptr);
    backtrace(prepared.frames, 1);  // the first call loads the unwinder, which allocates

    // A stack overflow leaves no room for a handler on the normal stack, so SA_ONSTACK moves it to
    // this one. The setting belongs to the thread that calls Install.
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        sigaction(signal, &action, nullptr);
    }
    installed = true;
    return true;
}

void CrashReporter::Log(std::string_view breadcrumb) {
    const std::uint64_t index = breadcrumbCount.fetch_add(1);
    char* slot = prepared.breadcrumbs[index % BREADCRUMB_COUNT];
    CopyText(slot, BREADCRUMB_LENGTH, breadcrumb);
    for (char* c = slot; *c; ++c) {
        // Without the cast, the non-ASCII bytes of UTF-8 text would be negative where char is
        // signed and turn into blanks.
        if (static_cast<unsigned char>(*c) < 0x20) {
            *c = ' ';  // one breadcrumb, one line of the report
        }
    }
}

bool CrashReporter::IsInstalled() {
    return installed;
}

}  // namespace Engine
