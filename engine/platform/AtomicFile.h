#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Replaces a file's content so that a crash or power loss leaves either the old or the new content,
// never a mix: the bytes go to a temporary file in the same folder, are flushed to disk, and the
// temporary file is renamed over the target.
class AtomicFile {
public:
    // False, with the reason in `error`, when the content could not be written; the old file is then
    // untouched.
    static bool Write(const std::string& path, std::string_view content, std::string& error);
};

}  // namespace Engine
