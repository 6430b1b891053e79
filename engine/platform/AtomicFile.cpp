/*
 * Writes a temporary file next to the target, syncs it, renames it over the target and then syncs
 * the folder. A failure before or at the rename removes the temporary file and reports the first
 * error.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Engine {
namespace {

std::string LastError() {
    return std::strerror(errno);
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take just part of the bytes: if 4 of 10 are accepted, the loop goes on with
        // the other 6.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder entry itself reached the disk.
void SyncFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent part and lies in the current folder.
    const std::string folder = parent.empty() ? "." : parent.string();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view content, std::string& error) {
    std::string temporary = path + ".tmp-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        error = LastError();
        return false;
    }
    bool done = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
    // errno has to be read before close, which may overwrite it.
    if (!done) {
        error = LastError();
    }
    // close stands first in the condition so that the descriptor is released even after a failed
    // write; the earlier error is then kept.
    if (::close(descriptor) != 0 && done) {
        error = LastError();
        done = false;
    }
    if (done && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = LastError();
        done = false;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

}  // namespace Engine
