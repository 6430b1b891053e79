/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with all
 * its contents on destruction; failed creation throws, while removal errors are dropped so the
 * destructor does not throw them.
 */
#include "engine/testing/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ironpact-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine
